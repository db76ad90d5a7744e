#pragma once
// What the KASKO premium computation leaves for the rest of the program: the product of its
// factors (printed on the calculation sheet), the premium, and the four notes that appear
// once per calculation (a new calculation clears them; the journal sets or clears the first
// two when it opens a contract).

// The product P of the twenty factors, before the St Petersburg discount cap.
extern double KItogKASKO;
// The KASKO premium in roubles, without the add-on covers.
extern double PremKASKO;
extern bool PrMsgSkidKASKO; // discount cap note shown
extern bool PrMsgRegKASKO;  // other-regions warning shown
extern bool PrMsgPredKASKO; // inspection question asked
extern bool PrMsgMinKASKO;  // no-floor notice shown
// The add-on premiums in roubles: additional equipment and the occupants' accident cover.
extern double PremDO;
extern double PremNS;
