/*
 * Loads templates and data assets by path and keeps them in two maps. Both loaders put their
 * result in its map before reading its fields, so a reference back to the same path finds it there
 * and does not load it again. Clear empties both maps and drops the documents behind them.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"
#include "engine/content/type_registry.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

struct LoadedData {
  const TypeInfo* type;
  std::shared_ptr<void> record;
};

// An entry is listed before its fields are read, so files may refer to each other in a circle.
std::map<std::string, Ref<Object>> templates;
std::map<std::string, LoadedData> dataAssets;

}  // namespace

Ref<Object> Content::LoadTemplate(const std::string& _path, const ContentNode& _askedBy) {
  // The reference holds while nested loads add templates, since a std::map does not move its
  // values. A null entry means that nothing is built yet.
  Ref<Object>& root = templates[_path];
  if (root) return root;

  const ObjectBuilder builder(ContentFiles::Read(_path, _askedBy), _path.substr(_path.rfind('/') + 1));
  root = builder.GetRoots().front();
  builder.ReadFields();
  return root;
}

std::shared_ptr<void> Content::LoadData(const std::string& _path, const TypeInfo& _wanted,
                                        const ContentNode& _askedBy) {
  auto loaded = dataAssets.find(_path);
  if (loaded == dataAssets.end()) {
    const ContentNode& document = ContentFiles::Read(_path, _askedBy);
    if (!document.Find("type")) document.Fail("a data file must name its 'type:'");
    const TypeInfo& type = TypeRegistry::ChooseRecordType(document, TypeOf<DataAsset>());
    loaded = dataAssets.emplace(_path, LoadedData{&type, type.createRecord()}).first;

    void* record = loaded->second.record.get();
    static_cast<DataAsset*>(type.Upcast(record, TypeOf<DataAsset>()))->assetPath = _path;
    type.ReadFields(document, record, ReadScope(), "type");
  }

  const auto& [type, record] = loaded->second;
  void* part = type->Upcast(record.get(), _wanted);
  if (!part)
    _askedBy.Fail(fmt::format("'{}' is a {}, not a {}", _path, TypeName(*type->type), TypeName(*_wanted.type)));
  // Shares ownership of the whole record but points at the wanted part, whose address may differ
  // from the record's.
  return {record, part};
}

void Content::Clear() {
  templates.clear();
  dataAssets.clear();
  ContentFiles::ForgetDocuments();
}

}  // namespace engine
