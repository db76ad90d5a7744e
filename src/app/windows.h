#pragma once
// Every window of the program: one variable each, holding the single instance made at
// start-up and kept for the whole run.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class TDataModule20;
class TForm1;
class TFXMLBord;
class TFSpbADV;
class TFOpisKbm;
class TFOpisSS;
class TFNFran;
class TFParam;
class TFPrint;
class TFPrivet;
class TFKontrList;
class TFKontrag;
class TFDSList;
class TFObjList;
class TFObj;
class TFTerVZR;
class TFPodrVLT;
class TFOpis;
class TFOpisPUS;
class TFDelOb;
class TFUniBD;
class TFBSO;
class TFSpbAA;
class TFSpbKK;
class TFSpbKZ;
class TFSpbKR;
class TFSpbKP;
class TFSpbKv;
class TFSpbKA1;
class TFSpbKA2;
class TFEkbDP;
class TFSpbDP;
class TFSpbVP;
class TFEkbKv;
class TFSamVPE;
class TFSamVPE1;
class TFSpbVPN;
class TFSamVPN;
class TFMskAP;
class TFMskKP;
class TFSamVP;
class TFSamNP00;
class TFSamKvB;
class TFMskKZ;
class TFSpbKDS;
class TFSpbKO;
class TFRznKP;
class TFRznKZ;

extern TDataModule20* DataModule20;
extern TForm1* Form1;
extern TFXMLBord* FXMLBord;
extern TFSpbADV* FSpbADV;
extern TFOpisKbm* FOpisKbm;
extern TFOpisSS* FOpisSS;
extern TFNFran* FNFran;
extern TFParam* FParam;
extern TFPrint* FPrint;
extern TFPrivet* FPrivet;
extern TFKontrList* FKontrList;
extern TFKontrag* FKontrag;
extern TFDSList* FDSList;
extern TFObjList* FObjList;
extern TFObj* FObj;
extern TFTerVZR* FTerVZR;
extern TFPodrVLT* FPodrVLT;
extern TFOpis* FOpis;
extern TFOpisPUS* FOpisPUS;
extern TFDelOb* FDelOb;
extern TFUniBD* FUniBD;
extern TFBSO* FBSO;
extern TFSpbAA* FSpbAA;
extern TFSpbKK* FSpbKK;
extern TFSpbKZ* FSpbKZ;
extern TFSpbKR* FSpbKR;
extern TFSpbKP* FSpbKP;
extern TFSpbKv* FSpbKv;
extern TFSpbKA1* FSpbKA1;
extern TFSpbKA2* FSpbKA2;
extern TFEkbDP* FEkbDP;
extern TFSpbDP* FSpbDP;
extern TFSpbVP* FSpbVP;
extern TFEkbKv* FEkbKv;
extern TFSamVPE* FSamVPE;
extern TFSamVPE1* FSamVPE1;
extern TFSpbVPN* FSpbVPN;
extern TFSamVPN* FSamVPN;
extern TFMskAP* FMskAP;
extern TFMskKP* FMskKP;
extern TFSamVP* FSamVP;
extern TFSamNP00* FSamNP00;
extern TFSamKvB* FSamKvB;
extern TFMskKZ* FMskKZ;
extern TFSpbKDS* FSpbKDS;
extern TFSpbKO* FSpbKO;
extern TFRznKP* FRznKP;
extern TFRznKZ* FRznKZ;

namespace vlt::windows {

// One row of the creation table: a progress step before it, its windows, a status text after it.
struct WindowSpec {
    QString variable;
    QString caption;
};
struct CreationRow {
    int step;
    QList<WindowSpec> windows;
    QString status;
};

const QList<CreationRow>& creationTable();
// Creates the window of a row (by its variable) and stores it in its variable; nullptr for a
// variable no maker was added for.
QWidget* create(const QString& variable);
void addMaker(const QString& variable, std::function<QWidget*()> maker);
// Every window that exists, the main window first (for lookups by name and the PNG tool).
QList<QWidget*> all();
// The main window (Form1) as a window, or nullptr before start-up made it.
QWidget* mainWindow();
void setMainWindow(QWidget* window);

} // namespace vlt::windows
