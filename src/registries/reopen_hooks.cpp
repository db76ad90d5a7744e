#include "registries/reopen_hooks.h"

#include "calc/dago_tab.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/vzr_tab.h"
#include "platform/widgets/string_grid.h"
#include "shell/form1.h"

namespace vlt::registries::hooks {

namespace {

void clearRows(vlt::widgets::StringGrid* grid)
{
    for (int r = 1; r < grid->rowCountTotal(); ++r)
        for (int c = 0; c < grid->colCount(); ++c)
            grid->setCell(c, r, QString());
}

} // namespace

// The KASKO drivers' rules are not on the tab yet: the stored values stay as copied.
void KolVod(TForm1*) {}
void Staz(TForm1*) {}
void Vozr(TForm1*) {}
void RassKASKO(TForm1*) {}

void DelKASKOLica(TForm1* form) { clearRows(form->kasko->data->StringGridKASKO); }
void DelVZRLica(TForm1* form) { clearRows(form->vzr->StringGridVZR); }
void DelNSLica(TForm1* form) { form->ns->DelNSLica(); }
void ProgNS(TForm1* form) { form->ns->ProgNS(); }
void NSTarif(TForm1* form) { form->ns->NSTarif(); }
void RaschetDAGO(TForm1* form) { form->dago->RaschetDAGO(); }

} // namespace vlt::registries::hooks
