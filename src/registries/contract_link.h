#pragma once
// What the registries hand to the contract being entered, and the little they read of it.
// No registry knows a product tab: the tabs install these at start-up, take what was picked
// and write it into their own row.
#include "registries/pick_roles.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace vlt::registries {

// A counterparty picked from the list: its key, its type and the role it was picked for. The
// row stays current in ADOTableKontragent, for the checks of the role.
struct CounterpartyPick {
    QVariant kod;
    int type = 0; // TipKontragenta
    CounterpartyRole role = Browse;
};
// The contract's side of the pick; false when it refused (its message shown), and the list
// then stays open for another choice.
using CounterpartyPickHandler = std::function<bool(const CounterpartyPick&)>;
void setCounterpartyPickHandler(CounterpartyPickHandler handler);

// A vehicle picked from the list for the current contract.
struct VehiclePick {
    QVariant kod;
    bool taxi = false;
};
using VehiclePickHandler = std::function<void(const VehiclePick&)>;
void setVehiclePickHandler(VehiclePickHandler handler);

// What a registry window reads of the contract being entered. Without a provider (no main
// window) it is the KASKO tab with nothing entered.
struct ContractContext {
    int tab = 0;                    // the current product tab: 0 KASKO ... 7 premium receipts
    bool kaskoProlongation = false; // the KASKO contract is a prolongation
    QString kaskoVehicle;           // the KASKO make and model, as shown
    QString kaskoYear;              // the KASKO year-of-manufacture choice, as shown
};
void setContractContextProvider(std::function<ContractContext()> provider);
ContractContext contractContext();

// What the journal asks of the product tabs: a saved contract shown or changed on its tab,
// or a new one entered on its basis. kind is VidDS.Kod (tab + 1).
enum class OpenMode { View, Change };
struct JournalRequests {
    std::function<void(int kind, const QVariant& kod, OpenMode mode)> open;
    std::function<void(int kind, const QVariant& kod, const QVariant& sign)> enterOnBasis;
};
void setJournalRequests(JournalRequests requests);

// ---- for the registries themselves

// Hands a pick to the contract; true when there is no one to take it.
bool counterpartyPicked(const CounterpartyPick& pick);
void vehiclePicked(const VehiclePick& pick);
const JournalRequests& journalRequests();

} // namespace vlt::registries
