#include "registries/contract_link.h"

namespace vlt::registries {

namespace {
CounterpartyPickHandler& counterpartyHandler()
{
    static CounterpartyPickHandler h;
    return h;
}
VehiclePickHandler& vehicleHandler()
{
    static VehiclePickHandler h;
    return h;
}
std::function<ContractContext()>& contextProvider()
{
    static std::function<ContractContext()> p;
    return p;
}
JournalRequests& requests()
{
    static JournalRequests r;
    return r;
}
} // namespace

void setCounterpartyPickHandler(CounterpartyPickHandler handler) { counterpartyHandler() = std::move(handler); }
void setVehiclePickHandler(VehiclePickHandler handler) { vehicleHandler() = std::move(handler); }
void setContractContextProvider(std::function<ContractContext()> provider) { contextProvider() = std::move(provider); }
void setJournalRequests(JournalRequests r) { requests() = std::move(r); }

bool counterpartyPicked(const CounterpartyPick& pick)
{
    return counterpartyHandler() ? counterpartyHandler()(pick) : true;
}

void vehiclePicked(const VehiclePick& pick)
{
    if (vehicleHandler())
        vehicleHandler()(pick);
}

ContractContext contractContext() { return contextProvider() ? contextProvider()() : ContractContext(); }

const JournalRequests& journalRequests() { return requests(); }

} // namespace vlt::registries
