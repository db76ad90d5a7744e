#include "shell/windows.h"

#include "shell/data_module.h"
#include "shell/form1.h"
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
#include "calc/opis_kbm.h"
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

#include <QHash>
#include <functional>

TDataModule20* DataModule20 = nullptr;
TForm1* Form1 = nullptr;
TFXMLBord* FXMLBord = nullptr;
TFSpbADV* FSpbADV = nullptr;
TFOpisKbm* FOpisKbm = nullptr;
TFOpisSS* FOpisSS = nullptr;
TFNFran* FNFran = nullptr;
TFParam* FParam = nullptr;
TFPrint* FPrint = nullptr;
TFPrivet* FPrivet = nullptr;
TFKontrList* FKontrList = nullptr;
TFKontrag* FKontrag = nullptr;
TFDSList* FDSList = nullptr;
TFObjList* FObjList = nullptr;
TFObj* FObj = nullptr;
TFTerVZR* FTerVZR = nullptr;
TFPodrVLT* FPodrVLT = nullptr;
TFOpis* FOpis = nullptr;
TFOpisPUS* FOpisPUS = nullptr;
TFDelOb* FDelOb = nullptr;
TFUniBD* FUniBD = nullptr;
TFBSO* FBSO = nullptr;
TFSpbAA* FSpbAA = nullptr;
TFSpbKK* FSpbKK = nullptr;
TFSpbKZ* FSpbKZ = nullptr;
TFSpbKR* FSpbKR = nullptr;
TFSpbKP* FSpbKP = nullptr;
TFSpbKv* FSpbKv = nullptr;
TFSpbKA1* FSpbKA1 = nullptr;
TFSpbKA2* FSpbKA2 = nullptr;
TFEkbDP* FEkbDP = nullptr;
TFSpbDP* FSpbDP = nullptr;
TFSpbVP* FSpbVP = nullptr;
TFEkbKv* FEkbKv = nullptr;
TFSamVPE* FSamVPE = nullptr;
TFSamVPE1* FSamVPE1 = nullptr;
TFSpbVPN* FSpbVPN = nullptr;
TFSamVPN* FSamVPN = nullptr;
TFMskAP* FMskAP = nullptr;
TFMskKP* FMskKP = nullptr;
TFSamVP* FSamVP = nullptr;
TFSamNP00* FSamNP00 = nullptr;
TFSamKvB* FSamKvB = nullptr;
TFMskKZ* FMskKZ = nullptr;
TFSpbKDS* FSpbKDS = nullptr;
TFSpbKO* FSpbKO = nullptr;
TFRznKP* FRznKP = nullptr;
TFRznKZ* FRznKZ = nullptr;

namespace vlt::windows {

const QList<CreationRow>& creationTable()
{
    static const QList<CreationRow> table = {
        {0, {{QStringLiteral("FXMLBord"), QStringLiteral("Выгрузка данных в xml-файл")}, {QStringLiteral("FSpbADV"), QStringLiteral("Заявка на допуск водителей")}}, QString()},
        {5, {{QStringLiteral("FOpisKbm"), QStringLiteral("Класс выплат ОСАГО (Коэффициент наличия/отсутствия выплат)")}, {QStringLiteral("FOpisSS"), QStringLiteral("Описание")}}, QString()},
        {0, {{QStringLiteral("FNFran"), QStringLiteral("Необязательная франшиза")}, {QStringLiteral("FParam"), QStringLiteral("Параметры программы")}, {QStringLiteral("FPrint"), QStringLiteral("Печать из файла")}, {QStringLiteral("FPrivet"), QStringLiteral("Начало работы")}}, QStringLiteral("Производится загрузка модулей обработки данных ...")},
        {10, {{QStringLiteral("FKontrList"), QStringLiteral("Список контрагентов")}, {QStringLiteral("FKontrag"), QStringLiteral("Контрагент")}}, QString()},
        {0, {{QStringLiteral("FDSList"), QStringLiteral("Журнал договоров страхования")}, {QStringLiteral("FObjList"), QStringLiteral("Список объектов страхования")}, {QStringLiteral("FObj"), QStringLiteral("Сведения о транспортном средстве")}, {QStringLiteral("FTerVZR"), QStringLiteral("Список территорий ВЗР")}}, QString()},
        {10, {{QStringLiteral("FPodrVLT"), QStringLiteral("Список подразделений ВЛТ")}, {QStringLiteral("FOpis"), QStringLiteral("Варианты страхования")}}, QString()},
        {0, {{QStringLiteral("FOpisPUS"), QStringLiteral("Направление для составления Заключения о Противоугонных Системах")}, {QStringLiteral("FDelOb"), QStringLiteral("Удаление помеченных объектов")}, {QStringLiteral("FUniBD"), QStringLiteral("Объединение баз данных")}, {QStringLiteral("FBSO"), QStringLiteral("Справочник БСО")}}, QString()},
        {10, {{QStringLiteral("FSpbAA"), QStringLiteral("Акт агента")}, {QStringLiteral("FSpbKK"), QStringLiteral("Коммерческое предложение КАСКО")}}, QString()},
        {0, {{QStringLiteral("FSpbKZ"), QStringLiteral("Заявление КАСКО")}, {QStringLiteral("FSpbKR"), QStringLiteral("Расчет КАСКО")}, {QStringLiteral("FSpbKP"), QStringLiteral("Полис КАСКО")}, {QStringLiteral("FSpbKv"), QStringLiteral("Квитанция")}}, QStringLiteral("Производится загрузка модуля передачи данных ...")},
        {10, {{QStringLiteral("FSpbKA1"), QStringLiteral("Акт осмотра ТС")}, {QStringLiteral("FSpbKA2"), QStringLiteral("Акт осмотра ТС (продолжение)")}}, QString()},
        {0, {{QStringLiteral("FEkbDP"), QStringLiteral("Полис ДАГО (Екатеринбург)")}, {QStringLiteral("FSpbDP"), QStringLiteral("Полис ДАГО")}, {QStringLiteral("FSpbVP"), QStringLiteral("Полис ВЗР")}}, QString()},
        {10, {{QStringLiteral("FEkbKv"), QStringLiteral("Квитанция (Екатеринбург)")}, {QStringLiteral("FSamVPE"), QStringLiteral("Полис ВЗР (Самара)")}}, QString()},
        {0, {{QStringLiteral("FSamVPE1"), QStringLiteral("Полис ВЗР (Самара, продолжение)")}, {QStringLiteral("FSpbVPN"), QStringLiteral("Полис ВЗР (новый бланк)")}, {QStringLiteral("FSamVPN"), QStringLiteral("Полис ВЗР (Самара, новый бланк)")}}, QStringLiteral("Производится загрузка печатных форм ...")},
        {10, {{QStringLiteral("FMskAP"), QStringLiteral("Полис АВИА/РЖД (Москва)")}, {QStringLiteral("FMskKP"), QStringLiteral("Полис КАСКО (Москва)")}}, QString()},
        {0, {{QStringLiteral("FSamVP"), QStringLiteral("Полис ВЗР (Самара, бланк)")}, {QStringLiteral("FSamNP00"), QStringLiteral("Полис НС (Самара)")}}, QString()},
        {10, {{QStringLiteral("FSamKvB"), QStringLiteral("Квитанция (Самара)")}, {QStringLiteral("FMskKZ"), QStringLiteral("Заявление КАСКО (Москва)")}}, QString()},
        {0, {{QStringLiteral("FSpbKDS"), QStringLiteral("Договор КАСКО")}, {QStringLiteral("FSpbKO"), QStringLiteral("Направление на осмотр")}}, QString()},
        {10, {{QStringLiteral("FRznKP"), QStringLiteral("Полис КАСКО (бланк)")}, {QStringLiteral("FRznKZ"), QStringLiteral("Заявление КАСКО (бланк)")}}, QString()},
    };
    return table;
}

namespace {

template <class T>
QWidget* make(T*& variable)
{
    if (!variable)
        variable = new T();
    return variable;
}

QList<QWidget*> created;

} // namespace

QWidget* create(const QString& variable)
{
    static const QHash<QString, std::function<QWidget*()>> makers = {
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
    auto it = makers.find(variable);
    if (it == makers.end())
        return nullptr;
    QWidget* w = it.value()();
    if (!created.contains(w))
        created.append(w);
    return w;
}

QList<QWidget*> all()
{
    QList<QWidget*> r;
    if (Form1)
        r.append(Form1);
    r += created;
    return r;
}

} // namespace vlt::windows
