// The steps every purchase of a design or module takes. The game sells them
// for coins, gems, mileage or free; a price of any other kind (not available,
// an ad, real money) shows no buy button and buys nothing. A price is paid
// from the wallet, which opens the not-enough-credit modal when it cannot be;
// a purchase made is celebrated with a toast, its effect and the sound "develop".
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "framework/Cost.h"

namespace QXPackage::Vorlane::ShopPurchase {

bool Sells(const Cost& price);

// Takes the price from the wallet; false (and the modal) when it cannot be paid.
bool Pay(const Cost& price);

// The toast of the purchase, its effect object shown afresh, and the sound.
void Celebrate(const std::shared_ptr<engine::Sprite>& icon, const std::string& text,
               engine::SceneObject* effPurchase);

}  // namespace QXPackage::Vorlane::ShopPurchase
