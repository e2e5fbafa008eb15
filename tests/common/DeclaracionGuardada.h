#pragma once
#include <QApplication>
#include <memory>

#include "FrmQVH.h"

// A stored return of `ruc` (its sent copy `correl` when `historico`) opened
// in the declaration window as the list of returns opens it.
inline std::unique_ptr<FrmQVH> AbreGuardada(const QString& ruc, const QString& razon = QString(), bool historico = false,
                                            const QString& correl = QString()) {
    auto w = std::make_unique<FrmQVH>();
    w->iAccion = 1;
    w->sRuc = ruc;
    w->sRazon = razon;
    w->bHistorico = historico;
    w->sCorrel = correl;
    w->Form_Load();
    return w;
}

// The same, shown and active, as a user has it in front of them.
inline std::unique_ptr<FrmQVH> AbreGuardadaVisible(const QString& ruc, const QString& razon, bool historico = false,
                                                   const QString& correl = QString()) {
    auto w = AbreGuardada(ruc, razon, historico, correl);
    w->show();
    QApplication::setActiveWindow(w.get());
    return w;
}
