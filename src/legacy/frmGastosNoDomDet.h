#pragma once
#include "DialogoEntrada.h"

class CajaImporte;
class ComboCodigo;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Gastos incurridos con No domiciliados deducibles de 3ra. Categoría": one
// service expense with one non-domiciled person, a row of TMPFQVGGNDOMRRTA.
// The person (sTipoDoc, sNumeroDoc, sCodPais) is fixed by the opener; iAccion
// 0 enters new services one after another, 1 changes the row of sCodServ.
//
// Each service item carries, by position, the part of the expense that is
// taxable base (P, characters 148-153) and the tax rate (R, 159-164); from
// them and the person's country the window decides which amounts the user
// types and which it computes, and recomputes them on every change.
class frmGastosNoDomDet : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumeroDoc MEMBER sNumeroDoc)
    Q_PROPERTY(QString sCodServ MEMBER sCodServ)
    Q_PROPERTY(QString sCodPais MEMBER sCodPais)
public:
    explicit frmGastosNoDomDet(QWidget* parent = nullptr);

    QString sTipoDoc, sNumeroDoc, sCodServ, sCodPais;

    // The services of parameter sNumParm whose code matches slike, as items
    // of 164 characters (code, description, P, R by position).
    void CargaComboGastos(QComboBox* cboCombo, const QString& sNumParm, const QString& slike, int iLenFuncion,
                          int iDesde, bool pbElementoBlanco);
    bool ValidaDatos() { return ValidaRegistro(); }
    // P and R of the selected service, trimmed ("" when none is selected).
    QString Porcentaje() const;
    QString Tasa() const;

    QGroupBox *Frame1, *Frame2;
    ComboCodigo* cboGastos;
    QLabel* lblGastos;
    CajaImporte *txtGastoCosto, *txtTasa, *txtBaseImp, *txtTributo;
    QPushButton* cmdAccion[2];

    void reject() override {}  // no close box: "&Salir" is the way out

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return iAccion == 1; }
    void CargaRegistro() override;
    bool ChequeosGrabacion() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;

private:
    void ConstruyeControles();
    void AbreCaja(CajaImporte* c);
    void CierraCaja(CajaImporte* c);
    bool PaisSinTributo() const;
    void EligeServicio();
    void CambiaGasto();
    void CambiaTasa();
    void CambiaBase();
    void RecalculaBase(const QString& picturaGasto);
    // The base as P % of the expense read through a picture.
    QString BaseDe(const QString& picturaGasto) const;
    void TeclaImporte(CajaImporte* caja, int* tecla, bool conPunto);
};
