#include "calc/travel/avia_tab.h"

#include "calc/frame/tab_state.h"
#include "app/data_module.h"
#include "app/windows.h"

const TravelAccidentNames& aviaTabNames()
{
    static const TravelAccidentNames names = [] {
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
        return n;
    }();
    return names;
}

TTravelAccidentTab* makeAviaTab(TForm1* form, QWidget* sheet)
{
    return new TTravelAccidentTab(form, sheet, vlt::calc::AVIA, aviaTabNames(),
                                  DataModule20 ? DataModule20->ADOTableDogovorAVIA : nullptr);
}
