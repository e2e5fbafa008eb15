#pragma once
#include "DialogoDetalle.h"

class QGroupBox;

// One company of casilla 278: its RUC and either its company name (a RUC
// beginning with "20") or the surnames and names of a person.
class frmDetEmpresasReorg : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sNumRuc MEMBER sNumRuc)
public:
    explicit frmDetEmpresasReorg(QWidget* parent = nullptr);
    QString sNumRuc;

    CajaImporte* txtNumDoc;
    CajaImporte* TxtRazon;
    CajaImporte* txtNombre[3];
    QGroupBox* frarazon;
    QGroupBox* Franombres;

protected:
    bool DebeCargar() const override { return !sNumRuc.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;

private:
    Registro Fila(const QString& ruc);
    bool EsEmpresa() const;
    void MuestraMarcos();
};
