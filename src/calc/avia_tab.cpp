#include "calc/avia_tab.h"

#include "calc/travel_accident_tab.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

TAviaTab::TAviaTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    TravelAccidentNames n{};
    n.scroll = "ScrollAVIA";
    n.EditSer = "EditSerAVIA";
    n.EditNum = "EditNumAVIA";
    n.DBDateTimeDate = "DBDateTimeAVIADate";
    n.EditKvit = "EditKvitAVIA";
    n.CB_Kassa = "CB_KassaAVIA";
    n.DBDateTimeS = "DBDateTimeAVIAs";
    n.MaskEditTime = "MaskEditAVIATime";
    n.DBDateTimePo = "DBDateTimeAVIApo";
    n.DBLookupZastr = "DBLookupZastrAVIA";
    n.pickButton = "Button2";
    n.EditNumReis = "EditAVIANumReis";
    n.DBDateTimeOtpr = "DBDateTimeAVIAOtpr";
    n.MaskEditTimeReis = "MaskEditAVIATimeReis";
    n.EditNumTick = "EditAVIANumTick";
    n.ComboBoxProg = "ComboBoxAVIAProg";
    n.EditSSD = "EditAVIASSD";
    n.EditSSI = "EditAVIASSI";
    n.EditSSP = "EditAVIASSP";
    n.Memo = "Memo4";
    n.LabelPremium = "LabelAVIA";
    n.LabelSp = "LabelSpA";
    n.product = QStringLiteral("АВИА");
    n.journeyCaption = QStringLiteral(" Номер рейса");
    n.programmes = {QStringLiteral("АВИ500"), QStringLiteral("АВИ200")};
    n.conditions = {
        QStringLiteral("Срок индивидуального страхования начинается за час до времени отправления "),
        QStringLiteral("авиарейса, указанного в билете, и заканчивается через час после фактического"),
        QStringLiteral("прибытия самолета, независимо от числа промежуточных посадок (пересадок),"),
        QStringLiteral("выполняемых в рамках указанных рейсов."),
        QStringLiteral("Страховая защита от несчастного случая действует 24 часа в сутки на время"),
        QStringLiteral("трансфера на самолете."),
    };
    const TravelAccidentControls c =
        buildTravelAccidentTab(sheet, n, DataModule20 ? DataModule20->ADOTableDogovorAVIA : nullptr);

    ScrollAVIA = c.scroll;
    EditSerAVIA = c.EditSer;
    EditNumAVIA = c.EditNum;
    DBDateTimeAVIADate = c.DBDateTimeDate;
    EditKvitAVIA = c.EditKvit;
    CB_KassaAVIA = c.CB_Kassa;
    DBDateTimeAVIAs = c.DBDateTimeS;
    MaskEditAVIATime = c.MaskEditTime;
    DBDateTimeAVIApo = c.DBDateTimePo;
    DBLookupZastrAVIA = c.DBLookupZastr;
    Button2 = c.pickButton;
    EditAVIANumReis = c.EditNumReis;
    DBDateTimeAVIAOtpr = c.DBDateTimeOtpr;
    MaskEditAVIATimeReis = c.MaskEditTimeReis;
    EditAVIANumTick = c.EditNumTick;
    ComboBoxAVIAProg = c.ComboBoxProg;
    EditAVIASSD = c.EditSSD;
    EditAVIASSI = c.EditSSI;
    EditAVIASSP = c.EditSSP;
    LabelAVIA = c.LabelPremium;
    LabelSpA = c.LabelSp;
    Memo4 = c.Memo;
    connectHandlers();
}
