#pragma once
#include "VentanaAnexo.h"

// "Mineras - Anexo": the annex of one mining concession (stabilised
// investment or U.E.A.), or annex 0 for the concessions not linked to a
// stability agreement, in the work table TMPFQVRMINERIA.
class frmDetalleMineras : public VentanaAnexo {
    Q_OBJECT
    Q_PROPERTY(QString sNumConcesion MEMBER sNumConcesion)
    Q_PROPERTY(bool bSinConvenio MEMBER bSinConvenio)
public:
    explicit frmDetalleMineras(QWidget* parent = nullptr);

    QString sNumConcesion;      // the concession of the annex to modify; "" for a new one
    bool bSinConvenio = false;  // annex 0: no agreement dates nor duration

    // The annexes of the return (annex 0 included).
    int CuentaTotMineras();

    static const Anexo::DefAnexo& Definicion();

protected:
    QString NumeroRegistro() const override { return sNumConcesion; }
    void Prepara() override;
    void LimpiaRegistro() override;

private:
    void DefineReglas();
    void MuestraConvenio(bool ver);
};
