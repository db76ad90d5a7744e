#pragma once
// The АВИА tab: the travel accident tab (travel_accident_tab.h) on the object names,
// programmes and conditions of air passengers.
#include "calc/travel/travel_accident_tab.h"

// The tab's object names and texts.
const TravelAccidentNames& aviaTabNames();

// The tab on its sheet, bound to DogovorAVIA.
TTravelAccidentTab* makeAviaTab(TForm1* form, QWidget* sheet);
