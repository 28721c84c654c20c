#pragma once

#include "forms/Form.h"

#include <QList>

// Small windows that exercise the runtime: a widget-like window with one control of each
// painted kind, arrays, a container and a hidden menu; a plain dialog; and a window that
// keeps its texts whole, its caption across its width.

class frm_SAMPLE : public tess::Form {
    Q_OBJECT
public:
    frm_SAMPLE();

    Q_INVOKABLE void ThemeElementsUpdate() { ++themeCalls; }
    Q_INVOKABLE int Sum(int a, int b) const { return a + b; }

    // Member values: they live as long as the object, across unloads.
    int loads = 0;
    int unloads = 0;
    int resizes = 0;
    int activations = 0;
    int themeCalls = 0;
    int ticks = 0;
    int memo = 0;
    bool cancelInQuery = false;
    bool cancelInUnload = false;
    int lastUnloadMode = -1;
    QList<int> clickedIndexes;

protected:
    void connectEvents() override;
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Resize() override { ++resizes; }
    void Form_QueryUnload(bool& cancel, int mode) override
    {
        lastUnloadMode = mode;
        cancel = cancelInQuery;
    }
    void Form_Unload(bool& cancel) override
    {
        cancel = cancelInUnload;
        if (!cancel)
            ++unloads;
    }

private:
    void imgSEL_Click(int index) { clickedIndexes.append(index); }
    void tmrTICK_Timer() { ++ticks; }
};

class frm_DIALOG : public tess::Form {
    Q_OBJECT
public:
    frm_DIALOG();
};

class frm_WHOLE : public tess::Form {
    Q_OBJECT
public:
    frm_WHOLE();

    int resizes = 0;

protected:
    void Form_Resize() override;
};
