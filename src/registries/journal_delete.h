#pragma once
// Marking a saved contract deleted from the journal.
#include <QVariant>

namespace vlt::registries::actions {

// Marks exactly the contract of that kind and key deleted, with its persons' links for KASKO
// and VZR, in one transaction; the tabs' own rows and buffers are left as they are. Returns
// the number of contract rows marked (0 for an empty listing or the cargo kind).
int markDeleted(int kind, const QVariant& kod);

} // namespace vlt::registries::actions
