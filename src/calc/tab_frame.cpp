#include "calc/tab_frame.h"

#include "calc/tab_state.h"

namespace vlt::calc::frame {

namespace {

// The tab's own print items, as they follow PrRas.
QStringList printItemsOf(int tab)
{
    switch (tab) {
    case KASKO: return {QStringLiteral("M_K"), QStringLiteral("M_Z"), QStringLiteral("M_P"), QStringLiteral("M_PRFB"),
                        QStringLiteral("M_D"), QStringLiteral("M_A"), QStringLiteral("M_Kv")};
    case VZR: return {QStringLiteral("M_U"), QStringLiteral("M_P"), QStringLiteral("M_Kv")};
    case DAGO:
    case NS:
    case AVIA:
    case RJD: return {QStringLiteral("M_P"), QStringLiteral("M_Kv")};
    case Vzn: return {QStringLiteral("M_Kv")}; // never "Полис"
    default: return {}; // cargo prints nothing
    }
}

bool itemShown(const QString& item, int tab)
{
    if (item == QLatin1String("M_K") || item == QLatin1String("M_PRFB") || item == QLatin1String("M_D")
        || item == QLatin1String("M_A"))
        return tab == KASKO;
    if (item == QLatin1String("M_Z"))
        return tab == KASKO || tab == OSAGO;
    if (item == QLatin1String("M_U"))
        return tab == VZR;
    return true; // M_P, M_Kv
}

} // namespace

QStringList premiumPrintItems(int tab)
{
    return printItemsOf(tab);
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
    const int tab = in.tab;
    const bool cargo = tab == OSAGO;
    const bool view = in.prOpen || cargo;
    const bool printing = in.prRas && !cargo;

    Layout l;
    l.panelStrahVisible = tab != KASKO && !cargo;
    l.panelStrahEnabled = !view;
    l.objectRowVisible = tab == KASKO || cargo || tab == DAGO;
    l.calcRowVisible = tab == KASKO;
    l.image7Visible = tab == KASKO && kaskoCalculateOffered(in.prStoimTS, in.prEditKASKO, in.prOpen);
    l.label17Enabled = l.image7Visible;

    l.image2Visible = !view;
    l.image14Visible = view;
    l.label49 = view ? QStringLiteral("ИЗМЕНИТЬ") : QStringLiteral("СОХРАНИТЬ");
    l.saveEnabled = !view;
    l.changeEnabled = view && !cargo;
    l.sheetEnabled = !view;

    l.image8Visible = printing;
    l.label21Enabled = printing;
    const QStringList own = printItemsOf(tab);
    for (const QString& name : printItemNames()) {
        l.printItems.append({name, itemShown(name, tab), printing && own.contains(name)});
    }
    return l;
}

bool numberEmpty(int tab, const QString& number)
{
    return tab == VZR ? number == QLatin1String("000") : number.isEmpty();
}

int usedBlankKind(int tab, int filial, const QString& mfil)
{
    switch (tab) {
    case KASKO: return mfil == QLatin1String("NN") ? productCode(KASKO) : 0;
    case VZR: return filial == 13 ? productCode(VZR) : 0;
    case NS:
    case AVIA:
    case RJD: return mfil == QLatin1String("Msk") ? productCode(tab) : 0;
    default: return 0; // DAGO and receipts are numbered by hand; cargo has no row
    }
}

int blankKind(int tab, bool bsoSetting, int filial, const QString& mfil)
{
    return bsoSetting ? usedBlankKind(tab, filial, mfil) : 0;
}

int newCalculationBlankKind(int tab, bool bsoSetting, int filial, const QString& mfil)
{
    switch (tab) {
    case VZR: return bsoSetting && (filial == 10 || filial == 13 || filial == 18) ? productCode(VZR) : 0;
    case NS:
    case AVIA:
    case RJD: return mfil == QLatin1String("Msk") ? productCode(tab) : 0;
    default: return 0;
    }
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
