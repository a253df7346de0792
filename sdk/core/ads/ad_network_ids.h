/*
 * Gives each ad network a fixed number. AdService inherits the struct, so a network can use the
 * constants without a prefix and pass its own to the base constructor. The number is kept as
 * service_id and sent in the tracker link as ad_network_id, so changing one changes what receivers
 * of the link see.
 */
#pragma once

namespace sdk {

// The numbers by which configurations and reports name ad networks. Most have no service in this game.
struct AdNetworkIds {
  // From here the numbers run from 1 to 42 without a gap or a duplicate.
  static constexpr int SERVICE_CHARTBOOST = 1;
  static constexpr int SERVICE_INMOBI = 2;
  static constexpr int SERVICE_SUPER_AWESOME = 3;
  static constexpr int SERVICE_KIDOZ = 4;
  static constexpr int SERVICE_AD_MOB = 5;
  static constexpr int SERVICE_APP_LOVIN = 6;
  static constexpr int SERVICE_IRONSOURCE = 7;
  static constexpr int SERVICE_FYBER = 8;
  static constexpr int SERVICE_AERSERV = 9;
  static constexpr int SERVICE_AD_COLONY = 10;
  static constexpr int SERVICE_HEYZAP = 11;
  static constexpr int SERVICE_OGURY = 12;
  static constexpr int SERVICE_FLYMOB = 13;
  static constexpr int SERVICE_REVMOB = 14;
  static constexpr int SERVICE_VUNGLE = 15;
  static constexpr int SERVICE_ENGINE = 16;
  static constexpr int SERVICE_QUORADS = 17;
  static constexpr int SERVICE_POPJAM = 18;
  static constexpr int SERVICE_PLAYABLE = 19;
  static constexpr int SERVICE_STARTAPP = 20;
  static constexpr int SERVICE_HUAWEI = 21;
  static constexpr int SERVICE_GRAVITE = 22;
  static constexpr int SERVICE_MINTEGRAL = 23;
  static constexpr int SERVICE_ODEEO_PLAYON = 24;
  static constexpr int SERVICE_PLAYWIRE = 25;
  static constexpr int SERVICE_FACEBOOK = 26;
  static constexpr int SERVICE_PANGLE = 27;
  static constexpr int SERVICE_NO_FILL = 28;
  static constexpr int SERVICE_ORGANIC = 29;
  static constexpr int SERVICE_AD_WORDS = 30;
  static constexpr int SERVICE_SANPCHAT = 31;
  static constexpr int SERVICE_LIFTOFF = 32;
  // Separate from SERVICE_QUORADS, which is 17, so a comparison with one does not match the other.
  static constexpr int SERVICE_QUORADS_CUSTOM = 33;
  static constexpr int SERVICE_APPLE_SEARCH_ADS = 34;
  static constexpr int SERVICE_GOOGLE_ADS = 35;
  static constexpr int SERVICE_APP_BRODA = 36;
  // This and the next are numbers of their own, so a check for SERVICE_IRONSOURCE, 7, covers
  // neither.
  static constexpr int SERVICE_IRONSOURCE_CROSS_PROMO = 37;
  static constexpr int SERVICE_IRONSOURCE_DIRECT_DEALS = 38;
  static constexpr int SERVICE_REKLAMUP = 39;
  static constexpr int SERVICE_A4G = 40;
  static constexpr int SERVICE_AdAction = 41;
  static constexpr int SERVICE_ADVERTY = 42;
  // Stands apart from the run above, which leaves 43 to 99 free.
  static constexpr int SERVICE_TEST_ADS = 100;
};

}  // namespace sdk
