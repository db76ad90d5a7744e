#include "calc/frame/tab_frame.h"

#include "calc/frame/product_unit.h"
#include "calc/frame/tab_state.h"

namespace vlt::calc::frame {

namespace {

// The print items every tab shows; the others only the tabs that list them.
bool itemShown(const QString& item, const ProductFacts& f)
{
    return item == QLatin1String("M_P") || item == QLatin1String("M_Kv") || f.ownPrintItems.contains(item);
}

} // namespace

QStringList premiumPrintItems(int tab)
{
    return facts(tab).printItems;
}

const QStringList& printItemNames()
{
    static const QStringList names = {QStringLiteral("M_K"), QStringLiteral("M_U"), QStringLiteral("M_Z"),
                                      QStringLiteral("M_P"), QStringLiteral("M_PRFB"), QStringLiteral("M_D"),
                                      QStringLiteral("M_A"), QStringLiteral("M_Kv")};
    return names;
}

bool kaskoCalculateOffered(bool prStoimTS, bool prEditKASKO, bool prOpenKASKO)
{
    return (prStoimTS || prEditKASKO) && !prOpenKASKO;
}

Layout layout(const Inputs& in)
{
    const ProductFacts& f = facts(in.tab);
    const bool shownSaved = f.alwaysShownSaved;
    const bool view = in.prOpen || shownSaved;
    const bool printing = in.prRas && !shownSaved;

    Layout l;
    l.panelStrahVisible = f.policyholderPanel;
    l.panelStrahEnabled = !view;
    l.objectRowVisible = f.objectRow;
    l.calcRowVisible = f.calculationRow;
    l.image7Visible = f.calculationRow && kaskoCalculateOffered(in.prStoimTS, in.prEditKASKO, in.prOpen);
    l.label17Enabled = l.image7Visible;

    l.image2Visible = !view;
    l.image14Visible = view;
    l.label49 = view ? QStringLiteral("ИЗМЕНИТЬ") : QStringLiteral("СОХРАНИТЬ");
    l.saveEnabled = !view;
    l.changeEnabled = view && !shownSaved;
    l.sheetEnabled = !view;

    l.image8Visible = printing;
    l.label21Enabled = printing;
    for (const QString& name : printItemNames())
        l.printItems.append({name, itemShown(name, f), printing && f.printItems.contains(name)});
    return l;
}

bool numberEmpty(int tab, const QString& number)
{
    return number == facts(tab).emptyNumber;
}

int usedBlankKind(int tab, int filial, const QString& mfil)
{
    return facts(tab).usedBlank.kind(tab, true, filial, mfil);
}

int blankKind(int tab, bool bsoSetting, int filial, const QString& mfil)
{
    return bsoSetting ? usedBlankKind(tab, filial, mfil) : 0;
}

int newCalculationBlankKind(int tab, bool bsoSetting, int filial, const QString& mfil)
{
    return facts(tab).newCalculationBlank.kind(tab, bsoSetting, filial, mfil);
}

namespace {
const QString kNoFreeBlank = QStringLiteral("Автоматическая нумерация невозможна - не заполнен справочник БСО или "
                                            "закончился диапазон свободных номеров! Введите номер полиса вручную");
}

QString noFreeBlankMessage()
{
    return kNoFreeBlank + QStringLiteral(", либо заполните справочник и нажмите на кнопку \"Новый расчет\"!");
}

QString newCalculationNoBlankMessage() { return kNoFreeBlank + QStringLiteral("!"); }

QString kaskoDataSeries(bool creditTerm, int filial, const QString& prefixOrg)
{
    if (creditTerm && filial != 1)
        return QStringLiteral("Т5");
    return prefixOrg + QStringLiteral("/Т");
}

} // namespace vlt::calc::frame
