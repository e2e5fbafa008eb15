#pragma once
#include "DialogoEntrada.h"

class CajaImporte;
class ComboCodigo;
class DireccionEntrada;
class QLabel;

// One expense paid to a person not domiciled in the country
// (TMPFQVUNODOMIC): the person's document, the rent type, the country, the
// name and address, and the amount, which must pass 3 UIT. iAccion 0 enters
// a new row, 1 changes the row the section named in its shared variables.
class frmNoDomic : public DialogoEntrada {
    Q_OBJECT
public:
    explicit frmNoDomic(QWidget* parent = nullptr);

    bool valida() { return ValidaRegistro(); }
    // The UIT of the exercise ("" when none is early enough: it counts as 0).
    QString UIT() const { return uit_; }

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return iAccion == 1; }
    void CargaRegistro() override;
    Registro DefRegistro() override;
    void GrabaRegistro() override;
    QString RucRegistro() const override;

private:
    void CboTipDocND_Click();
    void cboTipoRenta_Click();
    void cboPais_Click();
    ComboCodigo *CboTipDocND, *cboTipoRenta, *cboPais;
    CajaImporte *txtNumDocND, *txtSinRetencion;
    QLabel *lblDoc, *lbTipRen, *lblPais;
    DireccionEntrada* direccion;
    QString tasa_;  // the stored rate, kept through a change
    QString uit_;
};
