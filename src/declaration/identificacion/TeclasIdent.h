#pragma once
#include <QObject>

class FrmQVH;

// Input rules of the window's boxes that are not casillas: Enter moves on as
// Tab does, a key filter keeps only what the box accepts (composed text
// included), and the paste gestures (Shift+Insert, the context-menu key, the
// right button) empty the clipboard's text first; nothing is dropped or
// pasted with the middle button, so nothing reaches a box past its filter.
class TeclasIdent : public QObject {
    Q_OBJECT
public:
    // Orden: the order number of a sent copy, digits only and no paste guard.
    // Libre: any character, pasting guarded; the return stores nothing of it.
    enum Filtro { Registro, Nombre, Monto, Telefono, Correo, SoloRaton, Orden, Libre };
    // Installs the rules on every box of the window that has one.
    static TeclasIdent* Instala(FrmQVH* w);
    // The key code a box's filter lets through (0 drops it); `texto` is the
    // box's current text, `cambia` tells whether the press marks the return changed.
    static int Filtra(Filtro f, int tecla, const QString& texto, bool* cambia);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    explicit TeclasIdent(FrmQVH* w);
    FrmQVH* w_;
};
