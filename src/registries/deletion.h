#pragma once
// Erasing marked counterparties and vehicles for good, with the marked contracts, person rows
// and receipts that name them; a live contract, receipt or person row keeps the record.
// Each candidate is erased in one transaction, so a failure leaves it and its rows whole.
#include <QString>
#include <QStringList>

#include <functional>

namespace vlt::data { class Connection; }

namespace vlt::registries::deletion {

struct Report {
    QStringList erased;  // "Успешное удаление объектов"
    QStringList refused; // "Ошибки ссылочной целостности"
};

struct Progress {
    std::function<void(const QString&)> status;
    std::function<void(int)> percent;
};

// Fills report as it goes: after a database error (thrown) it holds what was done before.
void run(vlt::data::Connection& c, bool counterparties, bool vehicles, Report& report, const Progress& progress = {});

} // namespace vlt::registries::deletion
