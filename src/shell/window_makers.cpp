#include "shell/window_makers.h"

#include "app/windows.h"
// Export window
#include "exchange/xml_bord.h"
#include "exchange/agent_act.h"
#include "printing/report_windows.h"
#include "printing/print_from_file.h"
// Optional deductible window
#include "calc/kasko/nfran.h"
// Travel territories window
#include "calc/vzr/ter_vzr.h"
// Contracts journal
#include "registries/journal.h"
// Counterparty list
#include "registries/kontr_list.h"
// Counterparty card and the OSAGO classes window beside it
#include "registries/kontrag.h"
#include "registries/opis_kbm.h"
// Information windows of the "?" panels
#include "calc/opis.h"
// Vehicle list and card
#include "registries/obj_list.h"
#include "registries/obj.h"
// Settings and subdivisions windows
#include "shell/param.h"
#include "shell/podr_vlt.h"
// Greeting window
#include "shell/privet.h"
// Data maintenance: deletion of marked records, merge of another database, blanks directory
#include "registries/bso.h"
#include "registries/del_ob.h"
#include "registries/uni_bd.h"


#include <QList>
#include <functional>
#include <utility>

namespace vlt::windows {

namespace {

template <class T>
QWidget* make(T*& variable)
{
    if (!variable)
        variable = new T();
    return variable;
}

} // namespace

void installMakers()
{
    static const QList<std::pair<QString, std::function<QWidget*()>>> makers = {
        {QStringLiteral("FXMLBord"), [] { return make(FXMLBord); }},
        {QStringLiteral("FSpbADV"), [] { return make(FSpbADV); }},
        {QStringLiteral("FOpisKbm"), [] { return make(FOpisKbm); }},
        {QStringLiteral("FOpisSS"), [] { return make(FOpisSS); }},
        {QStringLiteral("FNFran"), [] { return make(FNFran); }},
        {QStringLiteral("FParam"), [] { return make(FParam); }},
        {QStringLiteral("FPrint"), [] { return make(FPrint); }},
        {QStringLiteral("FPrivet"), [] { return make(FPrivet); }},
        {QStringLiteral("FKontrList"), [] { return make(FKontrList); }},
        {QStringLiteral("FKontrag"), [] { return make(FKontrag); }},
        {QStringLiteral("FDSList"), [] { return make(FDSList); }},
        {QStringLiteral("FObjList"), [] { return make(FObjList); }},
        {QStringLiteral("FObj"), [] { return make(FObj); }},
        {QStringLiteral("FTerVZR"), [] { return make(FTerVZR); }},
        {QStringLiteral("FPodrVLT"), [] { return make(FPodrVLT); }},
        {QStringLiteral("FOpis"), [] { return make(FOpis); }},
        {QStringLiteral("FOpisPUS"), [] { return make(FOpisPUS); }},
        {QStringLiteral("FDelOb"), [] { return make(FDelOb); }},
        {QStringLiteral("FUniBD"), [] { return make(FUniBD); }},
        {QStringLiteral("FBSO"), [] { return make(FBSO); }},
        {QStringLiteral("FSpbAA"), [] { return make(FSpbAA); }},
        {QStringLiteral("FSpbKK"), [] { return make(FSpbKK); }},
        {QStringLiteral("FSpbKZ"), [] { return make(FSpbKZ); }},
        {QStringLiteral("FSpbKR"), [] { return make(FSpbKR); }},
        {QStringLiteral("FSpbKP"), [] { return make(FSpbKP); }},
        {QStringLiteral("FSpbKv"), [] { return make(FSpbKv); }},
        {QStringLiteral("FSpbKA1"), [] { return make(FSpbKA1); }},
        {QStringLiteral("FSpbKA2"), [] { return make(FSpbKA2); }},
        {QStringLiteral("FEkbDP"), [] { return make(FEkbDP); }},
        {QStringLiteral("FSpbDP"), [] { return make(FSpbDP); }},
        {QStringLiteral("FSpbVP"), [] { return make(FSpbVP); }},
        {QStringLiteral("FEkbKv"), [] { return make(FEkbKv); }},
        {QStringLiteral("FSamVPE"), [] { return make(FSamVPE); }},
        {QStringLiteral("FSamVPE1"), [] { return make(FSamVPE1); }},
        {QStringLiteral("FSpbVPN"), [] { return make(FSpbVPN); }},
        {QStringLiteral("FSamVPN"), [] { return make(FSamVPN); }},
        {QStringLiteral("FMskAP"), [] { return make(FMskAP); }},
        {QStringLiteral("FMskKP"), [] { return make(FMskKP); }},
        {QStringLiteral("FSamVP"), [] { return make(FSamVP); }},
        {QStringLiteral("FSamNP00"), [] { return make(FSamNP00); }},
        {QStringLiteral("FSamKvB"), [] { return make(FSamKvB); }},
        {QStringLiteral("FMskKZ"), [] { return make(FMskKZ); }},
        {QStringLiteral("FSpbKDS"), [] { return make(FSpbKDS); }},
        {QStringLiteral("FSpbKO"), [] { return make(FSpbKO); }},
        {QStringLiteral("FRznKP"), [] { return make(FRznKP); }},
        {QStringLiteral("FRznKZ"), [] { return make(FRznKZ); }},
    };
    for (const auto& [variable, maker] : makers)
        addMaker(variable, maker);
}

} // namespace vlt::windows
