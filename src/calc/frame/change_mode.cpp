// Change mode: the saved contract shown becomes editable in place, so that the next save
// rewrites its row instead of inserting one.
#include "calc/frame/change_mode.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QAction>
#include <QTabWidget>

namespace {

namespace calc = vlt::calc;
using vlt::data::Dataset;

// The issue date of each tab, by product index.
const char* const kIssueDate[] = {"DBDateTimeKASKODate", "DBDateTimeGruzDate", "DBDateTimeDAGODate",
                                  "DBDateTimeVZRDate",   "DBDateTimeNSDate",   "DBDateTimeAVIADate",
                                  "DBDateTimeRJDDate",   "DBDateTimeVznDate"};

bool officeMode()
{
    Dataset* s = DataModule20->ADOTableNastroyki;
    s->open();
    return !s->isEmpty() && s->asBool(QStringLiteral("PR1"));
}

} // namespace

void vlt::calc::changeSavedContract(TForm1* form, int tab)
{
    if (tab < 0 || tab >= int(std::size(kIssueDate)))
        return;
    // The row goes into edit before the date is set, so that the new date is written into it.
    if (Dataset* row = calc::liverow::of(form, tab).table) {
        row->open();
        if (row->state() == Dataset::State::Browse && !row->isEmpty())
            row->edit();
    }
    if (auto* d = form->tabSheets[tab]->findChild<vlt::widgets::DBDateEdit*>(QLatin1String(kIssueDate[tab])))
        d->setValue(vlt::clk::today());
    form->unit(tab)->changeStarted(officeMode());
}

void TForm1::Image14Click()
{
    if (!vlt::dlg::yesNo(calc::kChangeQuestion))
        return;
    const int tab = PageControl1->currentIndex();
    if (tab < 0 || tab >= int(std::size(kIssueDate)))
        return;
    calc::tabflags::change(tab);
    calc::changeSavedContract(this, tab);
    TabControl();
}

void TForm1::connectNewAndChange()
{
    connect(menu[QStringLiteral("M_NewStrah")], &QAction::triggered, this,
            vlt::guarded([this](bool) { M_NewStrahClick(); }));
    connect(frame->Image4, &vlt::widgets::ImageButton::clicked, this, vlt::guarded([this] { M_NewStrahClick(); }));
    connect(menu[QStringLiteral("M_Change")], &QAction::triggered, this,
            vlt::guarded([this](bool) { Image14Click(); }));
    connect(frame->Image14, &vlt::widgets::ImageButton::clicked, this, vlt::guarded([this] { Image14Click(); }));
}
