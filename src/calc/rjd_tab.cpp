#include "calc/rjd_tab.h"

#include "calc/travel_accident_tab.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

TRjdTab::TRjdTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    TravelAccidentNames n{};
    n.scroll = "ScrollRJD";
    n.EditSer = "EditSerRJD";
    n.EditNum = "EditNumRJD";
    n.DBDateTimeDate = "DBDateTimeRJDDate";
    n.EditKvit = "EditKvitRJD";
    n.CB_Kassa = "CB_KassaRJD";
    n.DBDateTimeS = "DBDateTimeRJDs";
    n.MaskEditTime = "MaskEditRJDTime";
    n.DBDateTimePo = "DBDateTimeRJDpo";
    n.DBLookupZastr = "DBLookupZastrRJD";
    n.pickButton = "Button9";
    n.EditNumReis = "EditRJDNumReis";
    n.DBDateTimeOtpr = "DBDateTimeRJDOtpr";
    n.MaskEditTimeReis = "MaskEditRJDTimeReis";
    n.EditNumTick = "EditRJDNumTick";
    n.ComboBoxProg = "ComboBoxRJDProg";
    n.EditSSD = "EditRJDSSD";
    n.EditSSI = "EditRJDSSI";
    n.EditSSP = "EditRJDSSP";
    n.Memo = "Memo20";
    n.LabelPremium = "LabelRJD";
    n.LabelSp = "LabelSpR";
    n.product = QStringLiteral("РЖД");
    n.journeyCaption = QStringLiteral(" Номер поезда");
    n.programmes = {QStringLiteral("РЖД500"), QStringLiteral("РЖД200")};
    n.conditions = {
        QStringLiteral("Срок индивидуального страхования начинается за час до времени отправления "),
        QStringLiteral("поезда, указанного в билете, и заканчивается через час после фактического"),
        QStringLiteral("прибытия поезда, независимо от числа промежуточных пересадок, выполняемых"),
        QStringLiteral("в рамках указанных рейсов."),
        QStringLiteral("Страховая защита от несчастного случая действует 24 часа в сутки на время"),
        QStringLiteral("трансфера на поезде."),
    };
    const TravelAccidentControls c =
        buildTravelAccidentTab(sheet, n, DataModule20 ? DataModule20->ADOTableDogovorRJD : nullptr);

    ScrollRJD = c.scroll;
    EditSerRJD = c.EditSer;
    EditNumRJD = c.EditNum;
    DBDateTimeRJDDate = c.DBDateTimeDate;
    EditKvitRJD = c.EditKvit;
    CB_KassaRJD = c.CB_Kassa;
    DBDateTimeRJDs = c.DBDateTimeS;
    MaskEditRJDTime = c.MaskEditTime;
    DBDateTimeRJDpo = c.DBDateTimePo;
    DBLookupZastrRJD = c.DBLookupZastr;
    Button9 = c.pickButton;
    EditRJDNumReis = c.EditNumReis;
    DBDateTimeRJDOtpr = c.DBDateTimeOtpr;
    MaskEditRJDTimeReis = c.MaskEditTimeReis;
    EditRJDNumTick = c.EditNumTick;
    ComboBoxRJDProg = c.ComboBoxProg;
    EditRJDSSD = c.EditSSD;
    EditRJDSSI = c.EditSSI;
    EditRJDSSP = c.EditSSP;
    LabelRJD = c.LabelPremium;
    LabelSpR = c.LabelSp;
    Memo20 = c.Memo;
    connectHandlers();
}
