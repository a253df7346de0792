/*
 * Hands the kingdom's component types to the type registry, all from one function.
 */
#include "game/meta/kingdom/register_kingdom.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "game/framework/ui/buttons/press_animations.h"
#include "game/meta/kingdom/houses/house_kinds.h"
#include "game/meta/kingdom/houses/kingdom_villager.h"
#include "game/meta/kingdom/kingdom_controller.h"
#include "game/meta/kingdom/kingdom_screen.h"
#include "game/meta/kingdom/presentation/kingdom_background_scaler.h"
#include "game/meta/kingdom/presentation/kingdom_house_particles_player.h"
#include "game/meta/kingdom/purchase_popup.h"
#include "game/meta/kingdom/shops/kingdom_shop_button.h"

namespace Prototypes::Kingdom {

void RegisterKingdom() {
  // The headers of these classes only forward-declare some types of their described fields, such
  // as ScrollView and AspectFitter, so the includes above bring in the full ones. A helper that is
  // no component and describes no fields, such as the new villagers' animation, has no entry here.
  RegisterTypes<KingdomScreen, KingdomController, PurchasePopup, KingdomBackgroundScaler>();
  RegisterTypes<KingdomVillager, VillagerIdleAnimation, KingdomHouseParticlesPlayer>();
  RegisterTypes<KingdomChurch, KingdomDojo, KingdomHospital, KingdomShop, KingdomShopButton>();
  RegisterTypes<KingdomFoodMarket, KingdomBlacksmith, KingdomFisherman, KingdomSanctuary, KingdomAuthorsDen>();
  RegisterTypes<CurrencyGenerator, ProductsGeneratorsController, GeneratedProductsPopup>();
}

}  // namespace Prototypes::Kingdom
