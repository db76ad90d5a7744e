#pragma once
// The routines of the product tabs that reopening and entering on the basis call, in one
// place. Each does what the tab offers today; where a tab's own routine comes later, its
// hook is the one line to change.
class TForm1;

namespace vlt::registries::hooks {

// KASKO drivers' grid: rows for the number of drivers, the experience and the age rules.
void KolVod(TForm1* form);
void Staz(TForm1* form);
void Vozr(TForm1* form);
// KASKO instalment schedule of the payment variant.
void RassKASKO(TForm1* form);
// Empties the persons grids before they are filled.
void DelKASKOLica(TForm1* form);
void DelVZRLica(TForm1* form);
void DelNSLica(TForm1* form);
// NS programme rules and tariff; DAGO premium; New calculation without its question.
void ProgNS(TForm1* form);
void NSTarif(TForm1* form);
void RaschetDAGO(TForm1* form);

} // namespace vlt::registries::hooks
