#include "services/publisher/gevo_helper_wrapper.h"

#include "core/save/progress.h"
#include "services/publisher/gevo.h"

namespace game {

using sdk::Gevo;

namespace {
sdk::Inventory* inventory() {
    sdk::PlayerDataHelper* data = Gevo::PlayerData();
    return data && data->Inventory ? &*data->Inventory : nullptr;
}
}  // namespace

void GevoHelperWrapper::ChangeFuel(int value, const std::string& reason) {
    sdk::Inventory* items = inventory();
    if (!items || value == 0) return;
    if (value > 0)
        items->Add(FuelID, value, reason, "Fuel");
    else
        items->Subtract(FuelID, -value, reason, "Fuel");
}

void GevoHelperWrapper::IncreaseIterator() {
    if (sdk::Inventory* items = inventory()) items->Add(IteratorID, 1, "iterator", "iterator");
    Progress::shop().iterator += 1;
}

int GevoHelperWrapper::GetIterator() {
    sdk::PlayerDataHelper* data = Gevo::PlayerData();
    return data ? data->GetItemAmount(IteratorID) : -1;
}

}  // namespace game
