#pragma once
#include <QString>

#include "VentanaAsistente.h"

class CajaImporte;
class QFrame;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The detail of one income-statement amount into its parts: the base of the
// income-by-source and the legal-distribution windows. Both take the
// casilla served (nCas), its text at opening (TotIni) and, from a mining or
// hydrocarbon annex, the annex and concession numbers; both hand back the
// total, and "&Cancelar" the opening text as a plain number.
class DetallePartes : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(int nCas MEMBER nCas)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sNumLote_Con MEMBER sNumLote_Con)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    DetallePartes(const Asistentes::FocoCaja& foco, QWidget* parent = nullptr);

    int nCas = 0;
    QString TotIni, sNumAnexo, sNumLote_Con, sTipo, sTotal;

    virtual void Aceptar() = 0;
    void Cancelar();
    // Escape and the close box leave as "&Cancelar" does: the opener gets the
    // opening text back, never an empty one that would clear its box.
    void reject() override;

    CajaImporte* TxtMonto(int i) const { return cajas_[i]; }

protected:
    // A sent copy: "&Aceptar" hidden, the parts locked.
    void SoloLectura();
    // The column heads over the parts ("lblTip"), in a row of their own.
    QHBoxLayout* Encabezado(QBoxLayout* v);
    // The frame of the parts, then "&Aceptar" and "&Cancelar" below it.
    void Cuerpo(QBoxLayout* v);
    QLabel* Etiqueta(const QString& nombre, const QString& texto = {});
    CajaImporte* cajas_[5] = {};
    QFrame* fraDeduccion_ = nullptr;
    QGridLayout* rejilla_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
    QLabel* lblTip_[2] = {};
};
