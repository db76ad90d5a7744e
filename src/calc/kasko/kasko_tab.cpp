#include "calc/kasko/kasko_tab.h"

#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "platform/errors.h"
#include "platform/widgets/radio_group.h"
#include "calc/form1.h"

#include <QTabWidget>
#include <QVBoxLayout>

TKaskoTab::TKaskoTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(2, 2, 2, 2);
    PageControl2 = new QTabWidget(sheet);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto page = [&](const char* name, const QString& caption) {
        auto* w = new QWidget(PageControl2);
        w->setObjectName(QLatin1String(name));
        PageControl2->addTab(w, caption);
        return w;
    };
    TabKaskoRaschet = page("TabKaskoRaschet", QStringLiteral("Расчет"));
    TabKaskoData = page("TabKaskoData", QStringLiteral("Данные КАСКО"));
    TabSheet1 = page("TabSheet1", QStringLiteral("Предстраховая проверка"));
    layout->addWidget(PageControl2);
    calc = new TKaskoCalcPage(form, TabKaskoRaschet);
    data = new TKaskoDataPage(form, TabKaskoData, TabSheet1);
    // The handlers that span both pages; a tab built without the main window has none.
    if (form) {
        calc->connectAddOns(data);
        calc->connectDrivers(data);
        calc->connectProgrammes();
        calc->connectProlongation();
        calc->connectDeductible();
        calc->connectDataPage(data);
        connect(data->RadioGroup9, &vlt::widgets::RadioGroup::itemIndexChanged, calc,
                vlt::guarded([this](int) { calc->RadioGroup9Click(); }));
    }
}
