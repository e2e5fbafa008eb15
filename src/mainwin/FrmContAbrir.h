#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Grilla.h"
#include "Ventanas.h"

// The list of working returns: opens the chosen one in the declaration
// window (iOpcion 1) or deletes it with its stored rows (iOpcion 3).
class FrmContAbrir : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int iOpcion MEMBER iOpcion)
public:
    explicit FrmContAbrir(QWidget* parent = nullptr);
    void Form_Load() override;

    int iOpcion = 0;

    void pCargadatos();
    void CmdOpciones_Click(int indice);
    int Filas() const { return grdContrib->Filas(); }
    QString Valor(int columna) const;  // of the current row

    Grilla* grdContrib;
    QPushButton* CmdOpciones[2];
    QLabel* Label1;
    QGroupBox* Frame1;

private:
    void Modifica();
    void Elimina();
    void FilaCambiada();
    long lPosicionFila = 0;
};
