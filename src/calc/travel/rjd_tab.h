#pragma once
// The РЖД tab: the travel accident tab (travel_accident_tab.h) on the object names,
// programmes and conditions of rail passengers.
#include "calc/travel/travel_accident_tab.h"

// The tab's object names and texts.
const TravelAccidentNames& rjdTabNames();

// The tab on its sheet, bound to DogovorRJD.
TTravelAccidentTab* makeRjdTab(TForm1* form, QWidget* sheet);
