#pragma once
// A saved contract or premium receipt brought back onto its product tab, as the journal asks:
// the tab writes the stored values into its own controls and its flags follow the mode.
#include "registries/contract_link.h"

#include <QVariant>

namespace vlt::calc {

// kind is VidDS.Kod (tab + 1).
void openContract(int kind, const QVariant& kod, vlt::registries::OpenMode mode);

} // namespace vlt::calc
