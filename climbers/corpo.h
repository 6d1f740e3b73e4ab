// The numbers of a climber's body and of the mountain's pull, shared by Olek
// and Gaspor, and what Olek's efforts cost and give back in oxygen. Distances
// are block pixels measured up from his feet; times are seconds.
#ifndef VYRN_CORPO_H
#define VYRN_CORPO_H

// His middle, 22.1 px above his feet. The wall probes look from there, and
// the block stops and the false walls measure his height there.
const double MEIO_DO_CORPO = 22.1;
// The wall probes reach 24.9 px above his middle and 16.1 below it: from 47 px
// above his feet to 6 px above them.
const double SONDA_PAREDE_ACIMA = 24.9;
const double SONDA_PAREDE_ABAIXO = 16.1;
// On a floor a wall stops him this far from it.
const double DISTANCIA_PAREDE = 10.0;
// Letting go of a wall, he pushes this far off it and drops this far.
const double SOLTA_PAREDE_AFASTA = 10.0;
const double SOLTA_PAREDE_QUEDA = 22.1;
// Crossing into the block above or below, his feet come in this far from the edge.
const double ENTRADA_VERTICAL = 22.1 / 3;

// The oxygen gauge circles a centre this high above his feet: standing and
// walking; crouched or falling; hanging from a beam's edge, below his feet.
const double MEDIDOR_EM_PE = 36.4;
const double MEDIDOR_ABAIXADO = 22.1;
const double MEDIDOR_PENDURADO = -22.1;

// The pull of the mountain: every fall speeds up at this rate up to the top speed.
const double GRAVIDADE = 332.8;     // px/s^2
const double VEL_QUEDA_MAX = 370.0;  // px/s

// Oxygen, 1.0 full. Resting gives it back, per second:
const double GANHO_EM_PE = 0.23;      // standing on a floor or a beam
const double GANHO_AGACHADO = 0.52;   // crouched
const double GANHO_CAIDO = 0.02;      // lying after a hard landing, while alive
const double GANHO_PAREDE = 0.4;      // on a wall that is not an overhang, times (|sin| of its lean + 0.1)
const double GANHO_PAREDE_BASE = 0.1;
// and effort costs it, per second:
const double CUSTO_CORRER = 0.2;
const double CUSTO_PENDURADO = 0.08;  // hanging from a beam's edge
const double CUSTO_NEGATIVO = 0.41;   // on an overhang, times |sin| of its lean
const double CUSTO_EQUILIBRIO = 1.1;  // walking on a beam, times what he has above OXIGENIO_MINIMO_NA_TRAVE
// or once:
const double CUSTO_PIOLET = 0.02;           // a swing of the ice axe, or lowering himself from an edge; he needs more than this
const double OXIGENIO_PARA_LEVANTAR = 0.1;  // getting up after a landing needs at least this
// Walking on a beam wears his oxygen down toward this, never below it.
const double OXIGENIO_MINIMO_NA_TRAVE = 0.11;
// What he has left when he slides off a beam and catches its edge, and when a
// fall lands him on a beam (from which he always slides).
const double OXIGENIO_AO_AGARRAR_BORDA = 0.11;
const double OXIGENIO_CAINDO_NA_TRAVE = 0.055;

#endif
