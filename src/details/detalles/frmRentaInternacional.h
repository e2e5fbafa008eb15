#pragma once
#include <QMap>

#include "DialogoDetalle.h"

class QLabel;

// One row of income of foreign source: its kind, the country, whether a
// treaty applies and the amount. Each opening serves one row number.
class frmRentaInternacional : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sCorrel_rta MEMBER sCorrel_rta)
public:
    explicit frmRentaInternacional(QWidget* parent = nullptr);
    QString sCorrel_rta;

    void Form_Load() override;
    // The country list: the parameter rows by name, then the five fixed items.
    static void CargaComboPais(QComboBox* combo);

    QMap<int, ComboCodigo*> cboInternacional;  // 864, 450, 865
    QMap<int, CajaImporte*> txtDes;            // 864, 450, 865 and 0 (the amount)
    QLabel* lblTitulo[4];

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sCorrel_rta.isEmpty(); }
    void CargaRegistro() override;
    bool ChequeosGrabacion() override;
    Registro DefRegistro() override;
    void BotonSalir() override { cmdCancelar_Click(); }

private:
    bool bCargado = false;
    QString Codigo(int lista) const;  // the first three characters of the chosen item, trimmed
    void cboInternacional_Click(int lista);
    int verificoIntegridad();
    void cmdCancelar_Click();
};
