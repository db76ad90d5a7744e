// The programme handlers of the АВИА and РЖД tabs. The programmes themselves are in
// calc/travel_accident_premium; the two tabs differ only in their controls and flags.
#include "calc/frame/product_unit.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/frame_panels.h"
#include "calc/travel/travel_accident_tab.h"
#include "calc/frame/tab_flags.h"
#include "rules/travel/travel_accident_premium.h"
#include "platform/errors.h"
#include "platform/widgets/image_button.h"
#include "calc/form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

struct ProgrammeControls {
    QComboBox* list;
    QLineEdit* death;
    QLineEdit* disability;
    QLineEdit* injury;
    QLabel* shown;
    QLabel* kept;
};

void applyProgramme(TForm1* form, int tab, const ProgrammeControls& c)
{
    const vlt::calc::travel::Programme p = vlt::calc::travel::programme(c.list->currentIndex());
    c.death->setText(p.death);
    c.disability->setText(p.disability);
    c.injury->setText(p.injury);
    c.kept->setText(p.premium);
    c.shown->setText(p.shown);
    vlt::calc::tabflags::premiumComputed(tab, p.printing);
    vlt::calc::showPrinting(form, tab, p.printing);
}

} // namespace

void TTravelAccidentTab::ComboBoxProgChange()
{
    applyProgramme(form_, tab_, {ComboBoxProg, EditSSD, EditSSI, EditSSP, LabelPremium, LabelSp});
    if (vlt::calc::ProductUnit* unit = form_->unit(tab_))
        unit->markRequired();
}

// Leaving the journey fields and the programme list colours the tab (required_fields.cpp);
// the "..." pickers belong to the counterparty list.
void TTravelAccidentTab::connectHandlers()
{
    connect(ComboBoxProg, &QComboBox::activated, this, vlt::guarded([this](int) { ComboBoxProgChange(); }));
}
