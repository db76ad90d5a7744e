#pragma once
// The report forms start-up creates, each its own class with its caption. What they print is
// laid out by the form's own file of this folder at every print.
#include "app/window_base.h"

class TFSpbADV : public TReportFormWindow {
public:
    explicit TFSpbADV(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbADV"), QStringLiteral("Заявка на допуск водителей"), parent) {}
};

class TFSpbKK : public TReportFormWindow {
public:
    explicit TFSpbKK(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKK"), QStringLiteral("Коммерческое предложение КАСКО"), parent) {}
};

class TFSpbKZ : public TReportFormWindow {
public:
    explicit TFSpbKZ(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKZ"), QStringLiteral("Заявление КАСКО"), parent) {}
};

class TFSpbKR : public TReportFormWindow {
public:
    explicit TFSpbKR(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKR"), QStringLiteral("Расчет КАСКО"), parent) {}
};

class TFSpbKP : public TReportFormWindow {
public:
    explicit TFSpbKP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKP"), QStringLiteral("Полис КАСКО"), parent) {}
};

class TFSpbKv : public TReportFormWindow {
public:
    explicit TFSpbKv(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKv"), QStringLiteral("Квитанция"), parent) {}
};

class TFSpbKA1 : public TReportFormWindow {
public:
    explicit TFSpbKA1(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKA1"), QStringLiteral("Акт осмотра ТС"), parent) {}
};

class TFSpbKA2 : public TReportFormWindow {
public:
    explicit TFSpbKA2(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKA2"), QStringLiteral("Акт осмотра ТС (продолжение)"), parent) {}
};

class TFEkbDP : public TReportFormWindow {
public:
    explicit TFEkbDP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FEkbDP"), QStringLiteral("Полис ДАГО (Екатеринбург)"), parent) {}
};

class TFSpbDP : public TReportFormWindow {
public:
    explicit TFSpbDP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbDP"), QStringLiteral("Полис ДАГО"), parent) {}
};

class TFSpbVP : public TReportFormWindow {
public:
    explicit TFSpbVP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbVP"), QStringLiteral("Полис ВЗР"), parent) {}
};

class TFEkbKv : public TReportFormWindow {
public:
    explicit TFEkbKv(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FEkbKv"), QStringLiteral("Квитанция (Екатеринбург)"), parent) {}
};

class TFSamVPE : public TReportFormWindow {
public:
    explicit TFSamVPE(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSamVPE"), QStringLiteral("Полис ВЗР (Самара)"), parent) {}
};

class TFSamVPE1 : public TReportFormWindow {
public:
    explicit TFSamVPE1(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSamVPE1"), QStringLiteral("Полис ВЗР (Самара, продолжение)"), parent) {}
};

class TFSpbVPN : public TReportFormWindow {
public:
    explicit TFSpbVPN(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbVPN"), QStringLiteral("Полис ВЗР (новый бланк)"), parent) {}
};

class TFSamVPN : public TReportFormWindow {
public:
    explicit TFSamVPN(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSamVPN"), QStringLiteral("Полис ВЗР (Самара, новый бланк)"), parent) {}
};

class TFMskAP : public TReportFormWindow {
public:
    explicit TFMskAP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FMskAP"), QStringLiteral("Полис АВИА/РЖД (Москва)"), parent) {}
};

class TFMskKP : public TReportFormWindow {
public:
    explicit TFMskKP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FMskKP"), QStringLiteral("Полис КАСКО (Москва)"), parent) {}
};

class TFSamVP : public TReportFormWindow {
public:
    explicit TFSamVP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSamVP"), QStringLiteral("Полис ВЗР (Самара, бланк)"), parent) {}
};

class TFSamNP00 : public TReportFormWindow {
public:
    explicit TFSamNP00(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSamNP00"), QStringLiteral("Полис НС (Самара)"), parent) {}
};

class TFSamKvB : public TReportFormWindow {
public:
    explicit TFSamKvB(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSamKvB"), QStringLiteral("Квитанция (Самара)"), parent) {}
};

class TFMskKZ : public TReportFormWindow {
public:
    explicit TFMskKZ(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FMskKZ"), QStringLiteral("Заявление КАСКО (Москва)"), parent) {}
};

class TFSpbKDS : public TReportFormWindow {
public:
    explicit TFSpbKDS(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKDS"), QStringLiteral("Договор КАСКО"), parent) {}
};

class TFSpbKO : public TReportFormWindow {
public:
    explicit TFSpbKO(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FSpbKO"), QStringLiteral("Направление на осмотр"), parent) {}
};

class TFRznKP : public TReportFormWindow {
public:
    explicit TFRznKP(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FRznKP"), QStringLiteral("Полис КАСКО (бланк)"), parent) {}
};

class TFRznKZ : public TReportFormWindow {
public:
    explicit TFRznKZ(QWidget* parent = nullptr)
        : TReportFormWindow(QStringLiteral("FRznKZ"), QStringLiteral("Заявление КАСКО (бланк)"), parent) {}
};
