#pragma once
// Windows of this folder whose content is not built yet: each is its own class with its
// caption, and says so on its face. A window that gets built moves to a file of its own.
#include "shell/window_base.h"

class TFParam : public TPendingWindow {
public:
    explicit TFParam(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FParam"), QStringLiteral("Параметры программы"), parent) {}
};

class TFPrivet : public TPendingWindow {
public:
    explicit TFPrivet(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FPrivet"), QStringLiteral("Начало работы"), parent) {}
};

class TFPodrVLT : public TPendingWindow {
public:
    explicit TFPodrVLT(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FPodrVLT"), QStringLiteral("Список подразделений ВЛТ"), parent) {}
};
