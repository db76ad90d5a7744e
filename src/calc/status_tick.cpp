// The main window's once-a-second refresh of the clock, the keyboard layout and the status
// line's contract or hint text.
#include "calc/form1.h"

#include "calc/travel/avia_tab.h"
#include "calc/cargo/cargo_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/status_line.h"
#include "rules/shell/main_window_rules.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

void TForm1::Timer1Timer()
{
    Panel1->setText(vlt::clk::now().time().toString(QStringLiteral("HH:mm:ss")));

    const QString layout = vlt::shell::keyboardLayout();
    const bool english = vlt::mainwin::isUsEnglishLayout(layout);
    Image17->setVisible(english);
    Image16->setVisible(!english);
    StatusBar1->setPanelText(4, vlt::mainwin::keyboardPanel(layout));

    // The number as typed in the tab's number edit and its issue date.
    const int tab = PageControl1->currentIndex();
    struct Source { QLineEdit* number; vlt::widgets::DBDateEdit* date; };
    const Source sources[] = {
        {kasko->data->EditNumKASKO, kasko->data->DBDateTimeKASKODate},
        {cargo->EditNumGruz, cargo->DBDateTimeGruzDate},
        {dago->EditNumDAGO, dago->DBDateTimeDAGODate},
        {vzr->EditNumVZR, vzr->DBDateTimeVZRDate},
        {ns->EditNumNS, ns->DBDateTimeNSDate},
        {avia->EditNum, avia->DBDateTimeDate},
        {rjd->EditNum, rjd->DBDateTimeDate},
        {vzn->EditNumVzn, vzn->DBDateTimeVznDate},
    };
    if (tab < 0 || tab >= int(std::size(sources)))
        return;
    const Source& s = sources[tab];
    StatusBar1->setPanelText(0, vlt::mainwin::statusHint(tab, PrOpen[tab], PrEdit[tab], PrStoimTS,
                                                         s.number->text(), s.date->value()));
}
