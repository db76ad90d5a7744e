#include "calc/kasko/kasko_premium_globals.h"

double KItogKASKO = 0;
double PremKASKO = 0;
bool PrMsgSkidKASKO = false;
bool PrMsgRegKASKO = false;
bool PrMsgPredKASKO = false;
bool PrMsgMinKASKO = false;
double PremDO = 0;
double PremNS = 0;
