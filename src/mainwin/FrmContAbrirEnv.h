#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Grilla.h"
#include "Ventanas.h"

// The list of sent copies. Its mode comes from iOpcionMenu and bRecuperar:
// register an order number (1), delete a copy (3) or recover one. Other
// windows read its current row by column position (4 order number, 7 correl).
class FrmContAbrirEnv : public Ventana {
    Q_OBJECT
public:
    explicit FrmContAbrirEnv(QWidget* parent = nullptr);
    void Form_Load() override;

    void Activa();  // reloads the list and goes back to the remembered row
    void CmdOpciones_Click(int indice);
    int Filas() const { return grdContrib->Filas(); }
    QString Valor(int columna) const;  // of the current row

    Grilla* grdContrib;
    QPushButton* CmdOpciones[3];
    QLabel* Label1;
    QGroupBox* Frame1;

private:
    void AbreCopia(bool deshabilita);
    void Recupera();
    void Elimina();
    void FilaCambiada();
    long lPosicionFila = 0;
};
