#pragma once
#include "DialogoDetalle.h"

class OpcionSiNo;

// One member of a collaboration contract: its identity document, name,
// percentage of participation and role. A contract's members never total more
// than 100 per cent.
class frmColabEmpresarial : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sIndTipo MEMBER sIndTipo)
public:
    explicit frmColabEmpresarial(QWidget* parent = nullptr);
    QString sNumDocumento, sTipDocumento, sIndTipo;

    // A document-type item read by its parts: the code stands before the
    // "  -  " that follows it, so "101" and "102" read whole, and the length
    // and data kind follow the name.
    struct TipoDoc {
        QString codigo, nombre, dato;
        int largo = 0;
    };
    static TipoDoc LeeTipo(const QString& item);

    ComboCodigo* cboTipoDoc;
    QLineEdit* txtDescDoc;
    CajaImporte* txtNumDoc;
    CajaImporte* txtDesNomRazon;
    CajaImporte* txtPorcentaje;
    OpcionSiNo* Optipopart;  // (0) "Como Operador", (1) "Como Participe"

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    void CargaRegistro() override;
    bool ChequeosGrabacion() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;

private:
    TipoDoc Tipo() const;
    void cboTipoDoc_Click();
    void txtPorcentaje_Change();
    // The sum of the contract's other percentages plus the typed one exceeds 100.
    bool Excede(bool soloOtros);
};
