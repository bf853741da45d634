#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

class EquipInfos;
class PropInfo;

/// Opens the details of what a cell shows.
namespace ItemDetails {

/// Equipment or a jewel, beside what is worn in its place.
void OpenEquip(const Shared<EquipInfos>& item);
void OpenProp(const Shared<PropInfo>& prop);
void OpenFashion(const std::string& id);
/// The bag's own window, from which the prop can be used.
void OpenHeldProp(const Shared<PropInfo>& prop);

}  // namespace ItemDetails

}  // namespace game
