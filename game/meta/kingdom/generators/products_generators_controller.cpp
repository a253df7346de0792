/*
 * Treats the generators of a house as one, so that a single collection can pay and restart them
 * together. GiveGeneratedProducts must come before RestartWorkingGenerators, which sets the
 * amounts back to nothing. Paying and listing go through the working generators, while starting
 * and the two progress figures go through the full list.
 */
#include "game/meta/kingdom/generators/products_generators_controller.h"

namespace Prototypes::Kingdom {

ProductsGeneratorsController::Generators ProductsGeneratorsController::GetWorkingGenerators() const {
  Generators working;
  std::ranges::copy_if(generators, std::back_inserter(working), &ProductsGenerator::IsGenerating);
  return working;
}

void ProductsGeneratorsController::TryStartGenerators() const {
  for (const auto& generator : generators) generator->TryStartGeneration();
}

void ProductsGeneratorsController::SetMaxProductsInAllWorkingGenerators() const {
  for (const auto& generator : GetWorkingGenerators()) generator->SetMaxGeneratedAmount();
}

void ProductsGeneratorsController::GiveGeneratedProducts() const {
  for (const auto& generator : GetWorkingGenerators()) generator->GiveProducts();
}

GeneratedProductList ProductsGeneratorsController::GetGeneratedProducts() const {
  GeneratedProductList products;
  for (const auto& generator : GetWorkingGenerators()) {
    products.push_back({generator->GetProductIcon(), generator->GetGeneratedAmount()});
  }
  return products;
}

void ProductsGeneratorsController::RestartWorkingGenerators() {
  for (const auto& generator : GetWorkingGenerators()) generator->TryRestartGeneration();
  // Raised once, after the last restart, so that listeners find the new start times. It is raised
  // even if nothing was working.
  OnGeneratorsRestarted.Raise(*this);
}

float ProductsGeneratorsController::GetGeneratorsOverallCompletionPercentage() const {
  float amounts = 0;
  float maxima = 0;
  for (const auto& generator : generators) {
    amounts += static_cast<float>(generator->GetGeneratedAmount());
    maxima += generator->GetMaxProductsAmount();
  }
  // Weighted by the caps: 50 of 100 and 0 of 300 give 50 / 400 = 0.125.
  return maxima > 0 ? amounts / maxima : 0;
}

float ProductsGeneratorsController::GetMinutesUntilGeneraionCompleted() const {
  float minutes = 0;
  // They run side by side, so the slowest one counts: 30 and 120 minutes give 120.
  for (const auto& generator : generators) minutes = std::max(minutes, generator->GetMinutesUntilGeneratorIsFull());
  return minutes;
}

}  // namespace Prototypes::Kingdom
