#pragma once
#include "DialogoDetalle.h"

class QCheckBox;
class QLabel;

// One row behind the credits list: a credit of casilla 136, 125 or 129 (the
// simple layout), an other addition or deduction behind box 546 or 554 (the
// temporary/permanent layout), or an other addition ("1") or deduction ("2")
// of a sector annex (simple layout, on the annexes' table).
class frmDetalleCredReinversIng : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTipoNorma MEMBER sTipoNorma)
    Q_PROPERTY(QString sNumNorma MEMBER sNumNorma)
    Q_PROPERTY(QString sDetNorma MEMBER sDetNorma)
    Q_PROPERTY(QString sArticNorma MEMBER sArticNorma)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sNumLote_Con MEMBER sNumLote_Con)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
public:
    explicit frmDetalleCredReinversIng(QWidget* parent = nullptr);
    QString sCasilla, sTipoNorma, sNumNorma, sDetNorma, sArticNorma, sNumAnexo, sNumLote_Con, sTipo;

    // The amount of the temporary/permanent layout from its two bases.
    QString CalcularMonto() const;

    QGroupBox* Frame1;
    ComboCodigo* cboNorma;
    CajaImporte* txtNumero;
    CajaImporte* TxtMtoRetenido;
    QGroupBox* Frame2;
    ComboCodigo* CboNorma1;
    QLineEdit* TxtNumero1;
    QCheckBox* ChkElegir[2];   // Temporal, Permanente
    CajaImporte* TxtMonto[3];  // book base, tax base, amount
    QLabel* Label1[5];
    QGroupBox* frmDetCre;
    CajaImporte* txtDetCre;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumNorma.isEmpty(); }
    void CargaRegistro() override;
    bool ExisteRegistro() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;

private:
    bool Otras() const;     // "1" or "2": the sector annexes' table
    bool Temporal() const;  // 546 or 554: the temporary/permanent layout
    ComboCodigo* Norma() const { return Temporal() ? CboNorma1 : cboNorma; }
    QLineEdit* Numero() const { return Temporal() ? TxtNumero1 : txtNumero; }
    void Elige(int indice, bool marcado);
    void AplicaEleccion();
    void Reglas();
    Registro Fila(const QVariant& norma, const QString& numero, const QString& correl);
};
