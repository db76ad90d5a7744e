#include "calc/travel/rjd_tab.h"

#include "calc/frame/tab_state.h"
#include "app/data_module.h"
#include "app/windows.h"

const TravelAccidentNames& rjdTabNames()
{
    static const TravelAccidentNames names = [] {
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
        return n;
    }();
    return names;
}

TTravelAccidentTab* makeRjdTab(TForm1* form, QWidget* sheet)
{
    return new TTravelAccidentTab(form, sheet, vlt::calc::RJD, rjdTabNames(),
                                  DataModule20 ? DataModule20->ADOTableDogovorRJD : nullptr);
}
