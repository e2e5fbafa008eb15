#pragma once
#include "importacion/VentanaImportacion.h"

// The importer of the counterpart balances of one financial-statement
// casilla: the file named form code + year + RUC + casilla (".TXT", or
// ".xls" converted first) imported into TMPFQVGCASEF; refused and updated
// lines go to the error report registered as "RPJ108" and shown in the
// viewer. It returns nothing: the casilla's list reads its rows again.
class frmImportarCasEF : public VentanaImportacion {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sRuc MEMBER sRuc)
public:
    explicit frmImportarCasEF(QWidget* parent = nullptr);
    void Form_Load() override;

    QString sCasilla;
    QString sRuc;
    QString sUIT = QStringLiteral("0");
    Importacion::FinProceso UltimaImportacion() const { return fin_; }

protected:
    void Transfiere() override;

private:
    QString Nombre() const;
    Importacion::FinProceso fin_;
};
