#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "VistaValidacion.h"

class ModeloCasillas;

// The view over a live declaration window: controls are found by their
// objectName (the system's names), the window's members by its Qt properties
// (iAccion, sRuc, bHistorico, sCorrel, sDeclaracionNueva), its caption by the
// window title. What a widget tree cannot tell is supplied by the window
// through the hooks below; each has a plain default.
class VistaVentana : public VistaValidacion {
public:
    explicit VistaVentana(QWidget* ventana, ModeloCasillas* modelo = nullptr) : w_(ventana), modelo_(modelo) {}

    std::function<void()> calcular113;                          // default: invokes "Calcular113" when the window has it
    std::function<QString(const QString&)> mensajeVehiculos;    // default: no notice
    std::function<QString()> formaPago;                         // default: property "formapago" of ZOVFormaDePago
    std::function<int(const QString&)> filasLista;              // default: counted from the work tables

    QString Casilla(int n) const override;
    bool CasillaHabilitada(int n) const override;
    bool CasillaBloqueada(int n) const override;
    bool Seleccionado(const QString& control) const override;
    int Marca(const QString& control) const override;
    QString Texto(const QString& control) const override;
    bool Habilitado(const QString& control) const override;
    bool PestanaVisible(const QString& tira, int i) const override;
    bool PestanaHabilitada(const QString& tira, int i) const override;
    void MuestraPestana(const QString& tira, int i) override;
    void Foco(const QString& control) override;
    int FilasLista(const QString& lista) const override;
    int iAccion() const override;
    QString sDeclaracionNueva() const override;
    QString sRuc() const override;
    bool bHistorico() const override;
    QString sCorrel() const override;
    QString Caption() const override;
    QString FormaPago() const override;
    void Calcular113() override;
    QString Mensaje_Vehiculos2(const QString& modo) override;

private:
    QWidget* Control(const QString& nombre) const;
    QPointer<QWidget> w_;
    ModeloCasillas* modelo_;
};
