#pragma once
// The sorting key of the counterparties' names, the text indexes of names, VINs and
// registration plates and the index of blanks by number serve the searches and the saves; a
// database an earlier build or another program made lacks them. They are added when the
// database opens for writing: in one transaction, only what is missing, so a shared database
// gets them once. The program works without them (slower searches), so a failure (another
// workstation holding the file) is tried again at the next opening.
namespace vlt::data {
class Connection;
}

namespace vlt::app {
// True when anything was added.
bool addSearchStructures(vlt::data::Connection& db);
}
