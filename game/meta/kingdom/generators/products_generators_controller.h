#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/kingdom/generators/products_generator.h"

namespace Prototypes::Kingdom {

// What one generator has made so far, as the collection popup lists and pays it.
struct GeneratedProduct {
  Sprite ProductIcon;
  int ProductAmount = 0;
};

using GeneratedProductList = std::vector<GeneratedProduct>;

// The generators of one house, which are collected together.
class ProductsGeneratorsController : public Component {
 public:
  const std::string& GetGeneratorIdentifier() const { return generatorIdentifier; }

  void TryStartGenerators() const;
  bool IsAnyGeneratorsWorking() const { return !GetWorkingGenerators().empty(); }

  // These leave out the generators that are not working.
  void SetMaxProductsInAllWorkingGenerators() const;
  void GiveGeneratedProducts() const;
  GeneratedProductList GetGeneratedProducts() const;
  void RestartWorkingGenerators();

  // These count them as empty. The first is a fraction, from 0 to 1.
  float GetGeneratorsOverallCompletionPercentage() const;
  float GetMinutesUntilGeneraionCompleted() const;

  Event<ProductsGeneratorsController&> OnGeneratorsRestarted;

 private:
  using Generators = std::vector<std::shared_ptr<ProductsGenerator>>;

  Generators GetWorkingGenerators() const;

  std::string generatorIdentifier;  // What analytics calls the group.
  Generators generators;
  BOOST_DESCRIBE_CLASS(ProductsGeneratorsController, (Component), (), (), (generatorIdentifier, generators))
};

}  // namespace Prototypes::Kingdom
