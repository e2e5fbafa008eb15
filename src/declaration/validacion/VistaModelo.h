#pragma once
#include <QHash>
#include <QSet>
#include <QStringList>

#include "casillas/ModeloCasillas.h"
#include "VistaValidacion.h"

// The window's state held without widgets: casilla boxes from the casilla
// model, answers and texts in maps. Runs the checks headless (the tests use
// it; so can any caller that has no window open). Lists without an entry in
// `filas` are counted from the return's work tables.
class VistaModelo : public VistaValidacion {
public:
    explicit VistaModelo(ModeloCasillas& m) : modelo(m) {}
    ModeloCasillas& modelo;

    QSet<QString> seleccion;            // selected option buttons, "Name(i)"
    QHash<QString, int> marcas;         // check boxes
    QHash<QString, QString> textos;     // combos, text boxes, masked boxes
    QSet<QString> deshabilitados;       // controls whose Enabled is False
    QSet<QString> ocultas;              // tabs "SSTab2(4)" not visible
    QSet<QString> pestanasDeshabilitadas;
    QHash<QString, int> filas;
    int accion = 1;
    QString declaracionNueva = QStringLiteral("S");
    QString ruc, correl;
    bool historico = false;
    QString caption = QStringLiteral("Declaración");
    QString formaPago = QStringLiteral("C");
    QString mensajeVehiculos;

    // What the checks did to the window.
    QStringList pestanasMostradas;  // "SSTab1(0)", in order
    QStringList focos;
    int calculos113 = 0;

    // Selects element i of an option pair and clears the others.
    void Elige(const QString& nombre, int i);
    void Limpia(const QString& nombre);

    QString Casilla(int n) const override { return modelo.Texto(n); }
    bool CasillaHabilitada(int n) const override { return modelo.Habilitada(n); }
    bool CasillaBloqueada(int n) const override { return modelo.Bloqueada(n); }
    bool Seleccionado(const QString& c) const override { return seleccion.contains(c); }
    int Marca(const QString& c) const override { return marcas.value(c, 0); }
    QString Texto(const QString& c) const override;
    bool Habilitado(const QString& c) const override;
    bool PestanaVisible(const QString& tira, int i) const override;
    bool PestanaHabilitada(const QString& tira, int i) const override;
    void MuestraPestana(const QString& tira, int i) override;
    void Foco(const QString& control) override { focos << control; }
    int FilasLista(const QString& lista) const override;
    int iAccion() const override { return accion; }
    QString sDeclaracionNueva() const override { return declaracionNueva; }
    QString sRuc() const override { return ruc; }
    bool bHistorico() const override { return historico; }
    QString sCorrel() const override { return correl; }
    QString Caption() const override { return caption; }
    QString FormaPago() const override { return formaPago; }
    void Calcular113() override { ++calculos113; }
    QString Mensaje_Vehiculos2(const QString&) override { return mensajeVehiculos; }
};
