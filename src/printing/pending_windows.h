#pragma once
// Windows of this folder whose content is not built yet: each is its own class with its
// caption, and says so on its face. A window that gets built moves to a file of its own.
#include "shell/window_base.h"

class TFSpbADV : public TPendingWindow {
public:
    explicit TFSpbADV(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbADV"), QStringLiteral("Заявка на допуск водителей"), parent) {}
};

class TFSpbKK : public TPendingWindow {
public:
    explicit TFSpbKK(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKK"), QStringLiteral("Коммерческое предложение КАСКО"), parent) {}
};

class TFSpbKZ : public TPendingWindow {
public:
    explicit TFSpbKZ(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKZ"), QStringLiteral("Заявление КАСКО"), parent) {}
};

class TFSpbKR : public TPendingWindow {
public:
    explicit TFSpbKR(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKR"), QStringLiteral("Расчет КАСКО"), parent) {}
};

class TFSpbKP : public TPendingWindow {
public:
    explicit TFSpbKP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKP"), QStringLiteral("Полис КАСКО"), parent) {}
};

class TFSpbKv : public TPendingWindow {
public:
    explicit TFSpbKv(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKv"), QStringLiteral("Квитанция"), parent) {}
};

class TFSpbKA1 : public TPendingWindow {
public:
    explicit TFSpbKA1(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKA1"), QStringLiteral("Акт осмотра ТС"), parent) {}
};

class TFSpbKA2 : public TPendingWindow {
public:
    explicit TFSpbKA2(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKA2"), QStringLiteral("Акт осмотра ТС (продолжение)"), parent) {}
};

class TFEkbDP : public TPendingWindow {
public:
    explicit TFEkbDP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FEkbDP"), QStringLiteral("Полис ДАГО (Екатеринбург)"), parent) {}
};

class TFSpbDP : public TPendingWindow {
public:
    explicit TFSpbDP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbDP"), QStringLiteral("Полис ДАГО"), parent) {}
};

class TFSpbVP : public TPendingWindow {
public:
    explicit TFSpbVP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbVP"), QStringLiteral("Полис ВЗР"), parent) {}
};

class TFEkbKv : public TPendingWindow {
public:
    explicit TFEkbKv(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FEkbKv"), QStringLiteral("Квитанция (Екатеринбург)"), parent) {}
};

class TFSamVPE : public TPendingWindow {
public:
    explicit TFSamVPE(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSamVPE"), QStringLiteral("Полис ВЗР (Самара)"), parent) {}
};

class TFSamVPE1 : public TPendingWindow {
public:
    explicit TFSamVPE1(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSamVPE1"), QStringLiteral("Полис ВЗР (Самара, продолжение)"), parent) {}
};

class TFSpbVPN : public TPendingWindow {
public:
    explicit TFSpbVPN(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbVPN"), QStringLiteral("Полис ВЗР (новый бланк)"), parent) {}
};

class TFSamVPN : public TPendingWindow {
public:
    explicit TFSamVPN(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSamVPN"), QStringLiteral("Полис ВЗР (Самара, новый бланк)"), parent) {}
};

class TFMskAP : public TPendingWindow {
public:
    explicit TFMskAP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FMskAP"), QStringLiteral("Полис АВИА/РЖД (Москва)"), parent) {}
};

class TFMskKP : public TPendingWindow {
public:
    explicit TFMskKP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FMskKP"), QStringLiteral("Полис КАСКО (Москва)"), parent) {}
};

class TFSamVP : public TPendingWindow {
public:
    explicit TFSamVP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSamVP"), QStringLiteral("Полис ВЗР (Самара, бланк)"), parent) {}
};

class TFSamNP00 : public TPendingWindow {
public:
    explicit TFSamNP00(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSamNP00"), QStringLiteral("Полис НС (Самара)"), parent) {}
};

class TFSamKvB : public TPendingWindow {
public:
    explicit TFSamKvB(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSamKvB"), QStringLiteral("Квитанция (Самара)"), parent) {}
};

class TFMskKZ : public TPendingWindow {
public:
    explicit TFMskKZ(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FMskKZ"), QStringLiteral("Заявление КАСКО (Москва)"), parent) {}
};

class TFSpbKDS : public TPendingWindow {
public:
    explicit TFSpbKDS(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKDS"), QStringLiteral("Договор КАСКО"), parent) {}
};

class TFSpbKO : public TPendingWindow {
public:
    explicit TFSpbKO(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FSpbKO"), QStringLiteral("Направление на осмотр"), parent) {}
};

class TFRznKP : public TPendingWindow {
public:
    explicit TFRznKP(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FRznKP"), QStringLiteral("Полис КАСКО (бланк)"), parent) {}
};

class TFRznKZ : public TPendingWindow {
public:
    explicit TFRznKZ(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FRznKZ"), QStringLiteral("Заявление КАСКО (бланк)"), parent) {}
};
