<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AircraftSelector</name>
    <message>
        <source>Select an aircraft...</source>
        <translation>Choisissez un avion...</translation>
    </message>
    <message>
        <source>Aircraft Selector</source>
        <translation>Choix de l&apos;avion</translation>
    </message>
</context>
<context>
    <name>BalanceChart</name>
    <message>
        <source>TOW outside</source>
        <translation>TOW hors limites</translation>
    </message>
    <message>
        <source>ZFW outside</source>
        <translation>ZFW hors limites</translation>
    </message>
    <message>
        <source>LW outside</source>
        <translation>LW hors limites</translation>
    </message>
    <message>
        <source>CG (% MAC)</source>
        <translation>Centrage (% MAC)</translation>
    </message>
    <message>
        <source>take-off</source>
        <translation>décollage</translation>
    </message>
    <message>
        <source>landing</source>
        <translation>atterrissage</translation>
    </message>
    <message>
        <source>Weight (1000 %1)</source>
        <translation>Masse (1000 %1)</translation>
    </message>
</context>
<context>
    <name>CFuelPlanner</name>
    <message>
        <source>Flight Information</source>
        <translation>Données du vol</translation>
    </message>
    <message>
        <source>Flying Distance *</source>
        <translation>Distance *</translation>
    </message>
    <message>
        <source>Cruising Altitude *</source>
        <translation>Niveau croisière *</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>Cost Index *</source>
        <translation>Cost index *</translation>
    </message>
    <message>
        <source>Final Fuel</source>
        <translation>Réserve finale</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Fuel Management</source>
        <translation>Répartition du carburant</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRAL</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROIT</translation>
    </message>
    <message>
        <source>Weight and Balance</source>
        <translation>Masse et centrage</translation>
    </message>
    <message>
        <source>Underload</source>
        <translation>Sous-charge</translation>
    </message>
    <message>
        <source>CG in % MAC</source>
        <translation>Centrage en % MAC</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limites...</translation>
    </message>
    <message>
        <source>&amp;Import OFP...</source>
        <translation>&amp;Importer OFP...</translation>
    </message>
    <message>
        <source>&amp;Fetch OFP...</source>
        <translation>&amp;Obtenir OFP...</translation>
    </message>
    <message>
        <source>&amp;Export load sheet...</source>
        <translation>&amp;Devis de masse...</translation>
    </message>
    <message>
        <source>&amp;Balance chart...</source>
        <translation>&amp;Centrage...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Flight Plan</source>
        <translation>Plan de vol</translation>
    </message>
    <message>
        <source>Block fuel:</source>
        <translation>Carburant bloc :</translation>
    </message>
    <message>
        <source>&amp;computed</source>
        <translation>calc&amp;ulé</translation>
    </message>
    <message>
        <source>from the &amp;plan</source>
        <translation>du &amp;plan de vol</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Calcul carburant</translation>
    </message>
    <message>
        <source>No CG limits known: Limits... to enter yours.</source>
        <translation>Limites de centrage inconnues : Limites... pour saisir les vôtres.</translation>
    </message>
    <message>
        <source>Limits: the manufacturer&apos;s charts, approximate.</source>
        <translation>Limites : abaques du constructeur, approximatives.</translation>
    </message>
    <message>
        <source>Limits: yours (Limits...).</source>
        <translation>Limites : les vôtres (Limites...).</translation>
    </message>
    <message>
        <source>Limits: the aircraft file&apos;s.</source>
        <translation>Limites : celles du fichier de l&apos;avion.</translation>
    </message>
    <message>
        <source>The latest flight plan of your SimBrief account.
Shift+click to change the SimBrief user name or pilot ID.</source>
        <translation>Le dernier plan de vol de votre compte SimBrief.
Maj+clic pour changer le nom d&apos;utilisateur ou l&apos;identifiant pilote SimBrief.</translation>
    </message>
    <message>
        <source>All the mandatory fields must be filled.</source>
        <translation>Tous les champs obligatoires doivent être remplis.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Warning.
This fuel quantity may be too low for this trip.
(%1 %2 do not fit in the tanks)</source>
        <translation>Attention.
Cette quantité de carburant risque d&apos;être insuffisante pour ce vol.
(%1 %2 ne tiennent pas dans les réservoirs)</translation>
    </message>
    <message>
        <source>Fuel Capacity Warning</source>
        <translation>Capacité des réservoirs</translation>
    </message>
    <message>
        <source>No take-off and landing CG: %1.</source>
        <translation>Pas de centrage au décollage ni à l&apos;atterrissage : %1.</translation>
    </message>
    <message>
        <source>%1, an overload
by %2</source>
        <translation>%1, surcharge
par la %2</translation>
    </message>
    <message>
        <source>%1
an overload</source>
        <translation>%1
surcharge</translation>
    </message>
    <message>
        <source>%1, limited
by %2</source>
        <translation>%1, limitée
par la %2</translation>
    </message>
    <message>
        <source>Limits %1 - %2 % MAC</source>
        <translation>Limites %1 - %2 % MAC</translation>
    </message>
    <message>
        <source>CG in % MAC, within the limits</source>
        <translation>Centrage en % MAC, dans les limites</translation>
    </message>
    <message>
        <source>Balance Chart %1</source>
        <translation>Graphique de centrage %1</translation>
    </message>
    <message>
        <source>max %1 %2</source>
        <translation>max %1 %2</translation>
    </message>
    <message>
        <source>none imported</source>
        <translation>aucun importé</translation>
    </message>
    <message>
        <source>in %1%2</source>
        <translation>en %1%2</translation>
    </message>
    <message>
        <source>, payload loaded</source>
        <translation>, charge marchande chargée</translation>
    </message>
    <message>
        <source>Import OFP</source>
        <translation>Importer l&apos;OFP</translation>
    </message>
    <message>
        <source>SimBrief flight plans (*.xml);;All files (*)</source>
        <translation>Plans de vol SimBrief (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The flight plan
%1</source>
        <translation>Le plan de vol
%1</translation>
    </message>
    <message>
        <source>The latest flight plan of %1</source>
        <translation>Le dernier plan de vol de %1</translation>
    </message>
    <message>
        <source>%1
cannot be imported: %2.
No field was changed.</source>
        <translation>%1
ne peut pas être importé : %2.
Aucun champ n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No load sheet is printed for this plan:
%1</source>
        <translation>Aucun devis de masse n&apos;est imprimé pour ce plan :
%1</translation>
    </message>
    <message>
        <source>Zero Fuel Weight *</source>
        <translation>ZFW *</translation>
    </message>
    <message>
        <source>Taxi Fuel</source>
        <translation>Roulage</translation>
    </message>
    <message>
        <source>Trip Fuel</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Route Reserve</source>
        <translation>Réserve</translation>
    </message>
</context>
<context>
    <name>CKeyAssigner</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key Assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>%1 is already assigned to
</source>
        <translation>%1 est déjà affectée à
</translation>
    </message>
    <message>
        <source>
Replace: %1 gets %2, and %3 is left with no key.
Keep Both: both commands react to %2.</source>
        <translation>
Remplacer : %1 reçoit %2, et %3 reste sans touche.
Garder les deux : les deux commandes réagissent à %2.</translation>
    </message>
    <message>
        <source>
Replace: %1 gets %2, and the commands above are left with no key.
Keep Both: all these commands react to %2.</source>
        <translation>
Remplacer : %1 reçoit %2, et les commandes ci-dessus restent sans touche.
Garder les deux : toutes ces commandes réagissent à %2.</translation>
    </message>
    <message>
        <source>Key already assigned</source>
        <translation>Touche déjà affectée</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>ALT modifier is not authorized, please use another.</source>
        <translation>Le modificateur ALT n&apos;est pas autorisé, choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Press the key to assign,
then OK to accept or Cancel to abort.</source>
        <translation>Appuyez sur la touche à affecter,
puis OK pour valider ou Annuler.</translation>
    </message>
</context>
<context>
    <name>CKeyConfig</name>
    <message>
        <source>Key Assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>&amp;Change Assignment</source>
        <translation>&amp;Changer l&apos;affectation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key Assignments</source>
        <translation>Affectation des touches</translation>
    </message>
    <message>
        <source>Select a command</source>
        <translation>Choisissez une commande</translation>
    </message>
    <message>
        <source>Please select a command first.</source>
        <translation>Choisissez d&apos;abord une commande.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>les affectations de touches</translation>
    </message>
</context>
<context>
    <name>CLimitsDialog</name>
    <message>
        <source>Forward CG</source>
        <translation>Centrage AV</translation>
    </message>
    <message>
        <source>Aft CG</source>
        <translation>Centrage AR</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>L&apos;origine des valeurs</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>abaques</translation>
    </message>
    <message>
        <source>aircraft file</source>
        <translation>fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>Limits %1</source>
        <translation>Limites %1</translation>
    </message>
    <message>
        <source>Your own limits of the %1, for another weight variant or where none is known, kept for you in the tools&apos; settings (never in the simulator&apos;s files). An empty field keeps the figure beside it.</source>
        <translation>Vos propres limites de l&apos;%1, pour une autre variante de masse ou là où aucune n&apos;est connue, conservées dans les réglages des outils (jamais dans les fichiers du simulateur). Un champ vide garde la valeur affichée à côté.</translation>
    </message>
    <message>
        <source>manufacturer&apos;s: %1 %2</source>
        <translation>constructeur : %1 %2</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source> by weight</source>
        <translation> selon la masse</translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <translation>%1 : %2%3</translation>
    </message>
    <message>
        <source>%1, landing %2</source>
        <translation>%1, atterrissage %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Weights: %1.</source>
        <translation>Masses : %1.</translation>
    </message>
    <message>
        <source>CG: %1.</source>
        <translation>Centrage : %1.</translation>
    </message>
    <message>
        <source>CG: the aircraft file&apos;s CG_forward_limit and CG_aft_limit.</source>
        <translation>Centrage : CG_forward_limit et CG_aft_limit du fichier de l&apos;avion.</translation>
    </message>
    <message>
        <source>The aircraft file&apos;s own CG limits, %1 to %2 % MAC, are not used.</source>
        <translation>Les limites de centrage du fichier de l&apos;avion, %1 à %2 % MAC, ne sont pas utilisées.</translation>
    </message>
    <message>
        <source>No public source gives this type&apos;s limits at its file&apos;s weights: yours are the only ones.</source>
        <translation>Aucune source publique ne donne les limites de ce type aux masses de son fichier : les vôtres sont les seules.</translation>
    </message>
    <message>
        <source>forward CG limit</source>
        <translation>limite avant de centrage</translation>
    </message>
    <message>
        <source>aft CG limit</source>
        <translation>limite arrière de centrage</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 %4</source>
        <translation>La %1 doit être comprise entre %2 et %3 %4</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Your limits were not kept: %1.</source>
        <translation>Vos limites n&apos;ont pas été conservées : %1.</translation>
    </message>
</context>
<context>
    <name>CMainMenuDlg</name>
    <message>
        <source>Aircraft Configuration</source>
        <translation>Configuration de l&apos;avion</translation>
    </message>
    <message>
        <source>Load Manager</source>
        <translation>Gestion du chargement</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Calcul carburant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Volaro Config Volume 2</source>
        <translation>Volaro Config Volume 2</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Affectation des touches</translation>
    </message>
    <message>
        <source>NOTE: Any change made in the configuration window will be taken into account
           only next time the aircraft is loaded in Flight Simulator.</source>
        <translation>NOTE : toute modification faite dans la fenêtre de configuration ne sera prise en compte
           qu&apos;au prochain chargement de l&apos;avion dans Flight Simulator.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Sorry, this aircraft is not installed on your system</source>
        <translation>Désolé, cet avion n&apos;est pas installé sur votre système</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>new payload</source>
        <translation>la nouvelle charge marchande</translation>
    </message>
    <message>
        <source>The new payload has been saved in the aircraft file (aircraft.cfg).
It will be taken into account next time the aircraft is loaded in FS.</source>
        <translation>La nouvelle charge marchande a été enregistrée dans le fichier de l&apos;avion (aircraft.cfg).
Elle sera prise en compte au prochain chargement de l&apos;avion dans FS.</translation>
    </message>
</context>
<context>
    <name>CgLimits</name>
    <message>
        <source>CG limits of the aircraft file</source>
        <translation>Limites de centrage du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>CG limits from the manufacturer&apos;s airport-planning charts, approximate</source>
        <translation>Limites de centrage des abaques aéroportuaires du constructeur, approximatives</translation>
    </message>
    <message>
        <source>CG limits entered by the pilot</source>
        <translation>Limites de centrage saisies par le pilote</translation>
    </message>
    <message>
        <source>ZFW CG %1 % MAC is forward of the limit %2 % MAC</source>
        <translation>Centrage ZFW %1 % MAC en avant de la limite %2 % MAC</translation>
    </message>
    <message>
        <source>ZFW CG %1 % MAC is aft of the limit %2 % MAC</source>
        <translation>Centrage ZFW %1 % MAC en arrière de la limite %2 % MAC</translation>
    </message>
    <message>
        <source>TOW CG %1 % MAC is forward of the take-off limit %2 % MAC</source>
        <translation>Centrage TOW %1 % MAC en avant de la limite décollage %2 % MAC</translation>
    </message>
    <message>
        <source>TOW CG %1 % MAC is aft of the take-off limit %2 % MAC</source>
        <translation>Centrage TOW %1 % MAC en arrière de la limite décollage %2 % MAC</translation>
    </message>
    <message>
        <source>LW CG %1 % MAC is forward of the landing limit %2 % MAC</source>
        <translation>Centrage LW %1 % MAC en avant de la limite atterrissage %2 % MAC</translation>
    </message>
    <message>
        <source>LW CG %1 % MAC is aft of the landing limit %2 % MAC</source>
        <translation>Centrage LW %1 % MAC en arrière de la limite atterrissage %2 % MAC</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>User Experience (Realism)</source>
        <translation>Expérience (réalisme)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>IRS Alignment Time</source>
        <translation>Durée d&apos;alignement IRS</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric System (KG)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial System (Lbs)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>Panel Sound Volume</source>
        <translation>Volume sonore du tableau de bord</translation>
    </message>
    <message>
        <source>Network Flight</source>
        <translation>Vol en réseau</translation>
    </message>
    <message>
        <source>Use FSUIPC for Squawk Box 3 support</source>
        <translation>FSUIPC pour Squawk Box 3</translation>
    </message>
    <message>
        <source>MCDU Keyboard Input</source>
        <translation>Saisie MCDU au clavier</translation>
    </message>
    <message>
        <source>Key Modifiers</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Key Locks</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Control-Shift</source>
        <translation>Ctrl-Maj</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr Num</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Cold &amp;&amp; Dark</source>
        <translation>Cold &amp;&amp; Dark</translation>
    </message>
    <message>
        <source>Pushback</source>
        <translation>Pushback</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PPU</source>
        <translation>PPU</translation>
    </message>
    <message>
        <source>Auto-Pause</source>
        <translation>Pause automatique</translation>
    </message>
    <message>
        <source>Pause 20 NM before Top of Descent</source>
        <translation>Pause 20 NM avant le TOD</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Cold &amp; Dark request</source>
        <translation>la demande Cold &amp; Dark</translation>
    </message>
    <message>
        <source>The aircraft will be Cold &amp; Dark
next time you load it in FS.</source>
        <translation>L&apos;avion sera Cold &amp; Dark
au prochain chargement dans FS.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>les préférences</translation>
    </message>
</context>
<context>
    <name>FetchProgress</name>
    <message>
        <source>Fetch OFP</source>
        <translation>Téléchargement de l&apos;OFP</translation>
    </message>
    <message>
        <source>Fetching the latest flight plan of SimBrief pilot ID %1
from %2...</source>
        <translation>Téléchargement du dernier plan de vol de l&apos;ID pilote SimBrief %1
depuis %2...</translation>
    </message>
    <message>
        <source>Fetching the latest flight plan of SimBrief user %1
from %2...</source>
        <translation>Téléchargement du dernier plan de vol de l&apos;utilisateur SimBrief %1
depuis %2...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FlightBalance</name>
    <message>
        <source>aircraft.cfg lacks a value the centre of gravity needs</source>
        <translation>il manque à aircraft.cfg une valeur nécessaire au centrage</translation>
    </message>
    <message>
        <source>the plan is for a zero fuel weight of %1 %3, the payload saved in aircraft.cfg gives %2 %3</source>
        <translation>le plan est pour une masse sans carburant de %1 %3, la charge marchande enregistrée dans aircraft.cfg donne %2 %3</translation>
    </message>
    <message>
        <source>the [fuel] section of aircraft.cfg does not place the %1 tank</source>
        <translation>la section [fuel] de aircraft.cfg ne situe pas le réservoir %1</translation>
    </message>
    <message>
        <source>the aircraft is not installed</source>
        <translation>l&apos;avion n&apos;est pas installé</translation>
    </message>
</context>
<context>
    <name>FlightChart</name>
    <message>
        <source>No take-off and landing CG: %1</source>
        <translation>Pas de centrage au décollage ni à l&apos;atterrissage : %1</translation>
    </message>
</context>
<context>
    <name>FlightLimits</name>
    <message>
        <source>The zero fuel weight of %1 %3 is above
the maximum zero fuel weight of %2 %3 of this aircraft.
</source>
        <translation>La masse sans carburant de %1 %3 dépasse
la masse sans carburant maximale de %2 %3 de cet avion.
</translation>
    </message>
    <message>
        <source>The take-off weight of %1 %3 is above
the maximum take-off weight of %2 %3 of this aircraft.
</source>
        <translation>La masse au décollage de %1 %3 dépasse
la masse au décollage maximale de %2 %3 de cet avion.
</translation>
    </message>
    <message>
        <source>The landing weight of %1 %3 is above
the maximum landing weight of %2 %3 of this aircraft.
</source>
        <translation>La masse à l&apos;atterrissage de %1 %3 dépasse
la masse à l&apos;atterrissage maximale de %2 %3 de cet avion.
</translation>
    </message>
    <message>
        <source>Reduce the payload or the fuel.</source>
        <translation>Réduisez la charge marchande ou le carburant.</translation>
    </message>
</context>
<context>
    <name>FlightModel</name>
    <message>
        <source>The zero fuel weight of %1 %3 is below the empty weight
of %2 %3 of this aircraft: the plan is not for it.</source>
        <translation>La masse sans carburant de %1 %3 est inférieure à la masse à vide
de %2 %3 de cet avion : le plan n&apos;est pas pour lui.</translation>
    </message>
    <message>
        <source>The block fuel of %1 %3 does not fit in the tanks:
%2 %3 do not fit.</source>
        <translation>Le carburant bloc de %1 %3 ne tient pas dans les réservoirs :
%2 %3 ne tiennent pas.</translation>
    </message>
</context>
<context>
    <name>FlightPlanImport</name>
    <message>
        <source>an</source>
        <translation>un</translation>
    </message>
    <message>
        <source>a</source>
        <translation>un</translation>
    </message>
    <message>
        <source>the unit of its weights</source>
        <translation>l&apos;unité de ses masses</translation>
    </message>
    <message>
        <source>flying distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>cruising altitude</source>
        <translation>niveau de croisière</translation>
    </message>
    <message>
        <source>cost index</source>
        <translation>cost index</translation>
    </message>
    <message>
        <source>zero fuel weight</source>
        <translation>masse sans carburant</translation>
    </message>
    <message>
        <source>taxi fuel</source>
        <translation>carburant de roulage</translation>
    </message>
    <message>
        <source>aircraft type</source>
        <translation>type d&apos;avion</translation>
    </message>
    <message>
        <source>aircraft name</source>
        <translation>nom de l&apos;avion</translation>
    </message>
    <message>
        <source>airline</source>
        <translation>compagnie</translation>
    </message>
    <message>
        <source>flight number</source>
        <translation>numéro de vol</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>destination</translation>
    </message>
    <message>
        <source>scheduled departure</source>
        <translation>départ prévu</translation>
    </message>
    <message>
        <source>passengers</source>
        <translation>passagers</translation>
    </message>
    <message>
        <source>operating empty weight</source>
        <translation>masse de base</translation>
    </message>
    <message>
        <source>block fuel</source>
        <translation>carburant bloc</translation>
    </message>
    <message>
        <source>trip fuel</source>
        <translation>carburant d&apos;étape</translation>
    </message>
    <message>
        <source>take-off weight</source>
        <translation>masse au décollage</translation>
    </message>
    <message>
        <source>landing weight</source>
        <translation>masse à l&apos;atterrissage</translation>
    </message>
    <message>
        <source>its %1 is &quot;%2&quot;, not a number</source>
        <translation>son %1 vaut « %2 », pas un nombre</translation>
    </message>
    <message>
        <source>its %1 of %2%3 is outside what the fuel planner accepts (%4 to %5%3)</source>
        <translation>son %1 de %2%3 sort de ce qu&apos;accepte le calcul carburant (%4 à %5%3)</translation>
    </message>
    <message>
        <source>it is not a flight plan: its first element is &lt;%1&gt;, not &lt;OFP&gt;</source>
        <translation>ce n&apos;est pas un plan de vol : son premier élément est &lt;%1&gt;, pas &lt;OFP&gt;</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>ce n&apos;est pas du XML bien formé (ligne %1, colonne %2 : %3)</translation>
    </message>
    <message>
        <source>it holds no XML element</source>
        <translation>il ne contient aucun élément XML</translation>
    </message>
    <message>
        <source>%1 or %2 (%3)</source>
        <translation>%1 ou %2 (%3)</translation>
    </message>
    <message>
        <source>it has no </source>
        <translation>il y manque </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>it is for %1 %2%3, which is not an %4</source>
        <translation>il est pour %1 %2%3, qui n&apos;est pas un %4</translation>
    </message>
    <message>
        <source>it is for the %1 (%2), not for the %3 chosen</source>
        <translation>il est pour l&apos;%1 (%2), pas pour l&apos;%3 choisi</translation>
    </message>
    <message>
        <source>its %1 is &quot;%2&quot;, not kgs or lbs</source>
        <translation>son %1 vaut « %2 », ni kgs ni lbs</translation>
    </message>
    <message>
        <source>its %1 of %2 lb is below 1 kg</source>
        <translation>son %1 de %2 lb est inférieur à 1 kg</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il ne peut pas être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>FuelUnits</name>
    <message>
        <source>The flying distance of %1 NM is too short
for a cruising altitude of %2 ft:
the climb and the descent alone take about %3 NM.
This fuel plan is not valid.</source>
        <translation>La distance de %1 NM est trop courte
pour une altitude de croisière de %2 ft :
la montée et la descente seules prennent environ %3 NM.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>LoadManagerDialog</name>
    <message>
        <source>Payload</source>
        <translation>Charge marchande</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Pax</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Business Class</source>
        <translation>Classe affaires</translation>
    </message>
    <message>
        <source>Economy Class</source>
        <translation>Classe éco</translation>
    </message>
    <message>
        <source>Forward Cargo</source>
        <translation>Soute avant</translation>
    </message>
    <message>
        <source>Aft Cargo</source>
        <translation>Soute arrière</translation>
    </message>
    <message>
        <source>Total Weight</source>
        <translation>Masse totale</translation>
    </message>
    <message>
        <source>Pax Weight</source>
        <translation>Masse pax</translation>
    </message>
    <message>
        <source>Cargo Weight</source>
        <translation>Masse fret</translation>
    </message>
    <message>
        <source>Aircraft Weight</source>
        <translation>Masse avion</translation>
    </message>
    <message>
        <source>Weight Unit</source>
        <translation>Unité de masse</translation>
    </message>
    <message>
        <source>Metric (KG)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial (LBS)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>ZFW CG</source>
        <translation>Centrage ZFW</translation>
    </message>
    <message>
        <source>Target ZFW</source>
        <translation>ZFW visée</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From flight &amp;plan...</source>
        <translation>Du &amp;plan de vol...</translation>
    </message>
    <message>
        <source>A330-200 Load Manager</source>
        <translation>Gestion du chargement A330-200</translation>
    </message>
    <message>
        <source>A330-300 Load Manager</source>
        <translation>Gestion du chargement A330-300</translation>
    </message>
    <message>
        <source>A340-300 Load Manager</source>
        <translation>Gestion du chargement A340-300</translation>
    </message>
    <message>
        <source>A340-600 Load Manager</source>
        <translation>Gestion du chargement A340-600</translation>
    </message>
    <message>
        <source>max %1 %2</source>
        <translation>max %1 %2</translation>
    </message>
    <message>
        <source>Passengers and cargo as a SimBrief flight plan (OFP) loads them.</source>
        <translation>Passagers et fret tels que les charge un plan de vol SimBrief (OFP).</translation>
    </message>
    <message>
        <source>fetched from SimBrief</source>
        <translation>téléchargé de SimBrief</translation>
    </message>
    <message>
        <source>From Flight Plan</source>
        <translation>Depuis un plan de vol</translation>
    </message>
    <message>
        <source>SimBrief flight plans (*.xml);;All files (*)</source>
        <translation>Plans de vol SimBrief (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The flight plan
%1
cannot be loaded: %2.
Nothing was changed.</source>
        <translation>Le plan de vol
%1
ne peut pas être chargé : %2.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>The target ZFW must be from %1 to %2 %3.</source>
        <translation>La ZFW visée doit être comprise entre %1 et %2 %3.</translation>
    </message>
</context>
<context>
    <name>LoadManagerTool</name>
    <message>
        <source>no such aircraft</source>
        <translation>cet avion n&apos;existe pas</translation>
    </message>
    <message>
        <source>none of the aircraft&apos;s files could be opened</source>
        <translation>aucun des fichiers de l&apos;avion n&apos;a pu être ouvert</translation>
    </message>
</context>
<context>
    <name>LoadSheet</name>
    <message>
        <source>%1 not known</source>
        <translation>%1 inconnue</translation>
    </message>
    <message>
        <source>%1 at every weight</source>
        <translation>%1 à toutes les masses</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnues</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s charts, approximate</source>
        <translation>abaques du constructeur, approchées</translation>
    </message>
    <message>
        <source>entered by the pilot</source>
        <translation>saisies par le pilote</translation>
    </message>
    <message>
        <source>the aircraft file&apos;s</source>
        <translation>celles du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>Load Sheet %1</source>
        <translation>Devis de masse %1</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>De - À</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Aircraft</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Edition: %1 UTC</source>
        <translation>Édition : %1 UTC</translation>
    </message>
    <message>
        <source>Weights in %1</source>
        <translation>Masses en %1</translation>
    </message>
    <message>
        <source>pounds (lb)</source>
        <translation>livres (lb)</translation>
    </message>
    <message>
        <source>kilograms (kg)</source>
        <translation>kilogrammes (kg)</translation>
    </message>
    <message>
        <source>Load in Compartments</source>
        <translation>Chargement par compartiment</translation>
    </message>
    <message>
        <source>Business Class: %1 pax</source>
        <translation>Classe affaires : %1 pax</translation>
    </message>
    <message>
        <source>Economy Class: %1 pax</source>
        <translation>Classe économique : %1 pax</translation>
    </message>
    <message>
        <source>Pax Weight: %1 pax</source>
        <translation>Masse passagers : %1 pax</translation>
    </message>
    <message>
        <source>Forward Cargo: %1%</source>
        <translation>Soute avant : %1%</translation>
    </message>
    <message>
        <source>Aft Cargo: %1%</source>
        <translation>Soute arrière : %1%</translation>
    </message>
    <message>
        <source>Cargo Weight</source>
        <translation>Masse fret</translation>
    </message>
    <message>
        <source>Weights and Limits</source>
        <translation>Masses et limites</translation>
    </message>
    <message>
        <source>Aircraft Weight</source>
        <translation>Masse de l&apos;avion</translation>
    </message>
    <message>
        <source>Payload</source>
        <translation>Charge marchande</translation>
    </message>
    <message>
        <source>UNDERLOAD</source>
        <translation>SOUS-CHARGE</translation>
    </message>
    <message>
        <source>OVERLOAD</source>
        <translation>SURCHARGE</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Centrage</translation>
    </message>
    <message>
        <source>CG limits (% MAC)</source>
        <translation>Limites (% MAC)</translation>
    </message>
    <message>
        <source>CG within limits</source>
        <translation>Dans les limites</translation>
    </message>
    <message>
        <source>Limits from</source>
        <translation>Origine des limites</translation>
    </message>
    <message>
        <source>CG limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Fuel Plan</source>
        <translation>Plan carburant</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Cruising Level</source>
        <translation>Niveau de croisière</translation>
    </message>
    <message>
        <source>Cost Index</source>
        <translation>Cost index</translation>
    </message>
    <message>
        <source>Block Fuel (FOB)</source>
        <translation>Carburant bloc (FOB)</translation>
    </message>
    <message>
        <source>Trip Fuel</source>
        <translation>Carburant d&apos;étape</translation>
    </message>
    <message>
        <source>Route Reserve: %1%</source>
        <translation>Réserve de route : %1%</translation>
    </message>
    <message>
        <source>Final Fuel</source>
        <translation>Réserve finale</translation>
    </message>
    <message>
        <source>Taxi Fuel</source>
        <translation>Carburant de roulage</translation>
    </message>
    <message>
        <source>Block Fuel Source</source>
        <translation>Origine du carburant bloc</translation>
    </message>
    <message>
        <source>from the plan</source>
        <translation>du plan de vol</translation>
    </message>
    <message>
        <source>computed</source>
        <translation>calculé</translation>
    </message>
    <message>
        <source>Tanks (%1)</source>
        <translation>Réservoirs (%1)</translation>
    </message>
    <message>
        <source>Inner, each (LEFT / RIGHT)</source>
        <translation>Intérieurs, chacun (G / D)</translation>
    </message>
    <message>
        <source>Outer, each</source>
        <translation>Extérieurs, chacun</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRAL</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
    <message>
        <source>WARNING: the zero fuel weight exceeds the maximum.</source>
        <translation>ATTENTION : la masse sans carburant dépasse le maximum.</translation>
    </message>
    <message>
        <source>WARNING: the take-off weight exceeds the maximum.</source>
        <translation>ATTENTION : la masse au décollage dépasse le maximum.</translation>
    </message>
    <message>
        <source>WARNING: the landing weight exceeds the maximum.</source>
        <translation>ATTENTION : la masse à l&apos;atterrissage dépasse le maximum.</translation>
    </message>
    <message>
        <source>WARNING: the block fuel exceeds what the tanks hold.</source>
        <translation>ATTENTION : le carburant bloc dépasse la capacité des réservoirs.</translation>
    </message>
    <message>
        <source>WARNING: the distance is too short for the cruising altitude; this fuel plan is not valid.</source>
        <translation>ATTENTION : la distance est trop courte pour l&apos;altitude de croisière ; ce plan carburant n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>WARNING: %1.</source>
        <translation>ATTENTION : %1.</translation>
    </message>
    <message>
        <source>The aircraft file&apos;s own CG limits, %1 %2 MAC, differ from the manufacturer&apos;s used here.</source>
        <translation>Les limites de centrage du fichier de l&apos;avion, %1 %2 MAC, diffèrent de celles du constructeur utilisées ici.</translation>
    </message>
    <message>
        <source>No take-off and landing CG: %1.</source>
        <translation>Pas de centrage au décollage ni à l&apos;atterrissage : %1.</translation>
    </message>
    <message>
        <source>Note: the payload above gives a zero fuel weight of %1; the fuel plan is for %2.</source>
        <translation>Remarque : la charge marchande ci-dessus donne une masse sans carburant de %1 ; le plan carburant est fait pour %2.</translation>
    </message>
    <message>
        <source>LMC (last-minute changes): ________</source>
        <translation>LMC (modifications de dernière minute) : ________</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>CG (% MAC)</source>
        <translation>Centrage (% MAC)</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>LoadSheetExport</name>
    <message>
        <source>The load sheet needs the payload of the aircraft,
but its aircraft.cfg cannot be read.</source>
        <translation>Le devis de masse a besoin de la charge marchande de l&apos;avion,
mais son aircraft.cfg ne peut pas être lu.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>The payload saved for the %1 gives a zero fuel weight of %2 %4;
the plan shown is for %3 %4. A load sheet is for one flight.

Plan with the payload&apos;s zero fuel weight and print that plan?</source>
        <translation>La charge marchande enregistrée pour l&apos;%1 donne une masse sans carburant de %2 %4 ;
le plan affiché est fait pour %3 %4. Un devis de masse vaut pour un seul vol.

Refaire le plan avec la masse sans carburant de la charge marchande et imprimer ce plan ?</translation>
    </message>
    <message>
        <source>Load sheet</source>
        <translation>Devis de masse</translation>
    </message>
    <message>
        <source>Plan again</source>
        <translation>Refaire le plan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No load sheet is printed for this plan:
%1</source>
        <translation>Aucun devis de masse n&apos;est imprimé pour ce plan :
%1</translation>
    </message>
    <message>
        <source>Export load sheet</source>
        <translation>Exporter le devis de masse</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The load sheet could not be saved to
%1:
%2</source>
        <translation>Le devis de masse n&apos;a pas pu être enregistré dans
%1 :
%2</translation>
    </message>
    <message>
        <source>The load sheet was saved to
%1</source>
        <translation>Le devis de masse a été enregistré dans
%1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>PilotBox</name>
    <message>
        <source>SimBrief user</source>
        <translation>Utilisateur SimBrief</translation>
    </message>
    <message>
        <source>Your SimBrief &amp;user name or pilot ID:</source>
        <translation>Votre nom d&apos;&amp;utilisateur ou ID pilote SimBrief :</translation>
    </message>
    <message>
        <source>Digits only are taken as the pilot ID (SimBrief&apos;s Account Settings show it).
It is remembered for the next fetch.</source>
        <translation>Des chiffres seuls sont pris pour l&apos;ID pilote (voir Account Settings sur SimBrief).
Il est retenu pour le prochain téléchargement.</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>PlanPayload</name>
    <message>
        <source>it has no &lt;weights&gt;&lt;pax_count&gt; (passengers)</source>
        <translation>il y manque &lt;weights&gt;&lt;pax_count&gt; (passagers)</translation>
    </message>
    <message>
        <source>its &lt;weights&gt;&lt;pax_count&gt; (passengers) of %1 is more than the %2 seats of the %3</source>
        <translation>son &lt;weights&gt;&lt;pax_count&gt; (passagers) de %1 dépasse les %2 sièges de l&apos;%3</translation>
    </message>
    <message>
        <source>its &lt;weights&gt;&lt;est_zfw&gt; (zero fuel weight) of %1 %2 is below the empty weight of the %3 (%4 kg)</source>
        <translation>son &lt;weights&gt;&lt;est_zfw&gt; (masse sans carburant) de %1 %2 est inférieur à la masse à vide de l&apos;%3 (%4 kg)</translation>
    </message>
    <message>
        <source>its zero fuel weight cannot be loaded into the %1</source>
        <translation>sa masse sans carburant ne peut pas être chargée dans l&apos;%1</translation>
    </message>
    <message>
        <source>Passengers: %1 (the plan: %2)</source>
        <translation>Passagers : %1 (le plan : %2)</translation>
    </message>
    <message>
        <source>Cargo: %1 %2, both holds at %3 %</source>
        <translation>Fret : %1 %2, les deux soutes à %3 %</translation>
    </message>
    <message>
        <source>ZFW loaded: %1 %3 (the plan: %2 %3)</source>
        <translation>ZFW chargée : %1 %3 (le plan : %2 %3)</translation>
    </message>
    <message>
        <source>The plan&apos;s empty weight (OEW) is %1 %3, aircraft.cfg&apos;s %2 %3</source>
        <translation>La masse de base du plan (OEW) est de %1 %3, celle de aircraft.cfg de %2 %3</translation>
    </message>
    <message>
        <source>Loaded %1 pax (plan %2), cargo %3 % = %4 %6, ZFW %5 %6</source>
        <translation>Chargé %1 pax (plan %2), fret %3 % = %4 %6, ZFW %5 %6</translation>
    </message>
    <message>
        <source> (plan %1 %2).</source>
        <translation> (plan %1 %2).</translation>
    </message>
    <message>
        <source> Plan OEW %1 %3, aircraft.cfg %2 %3.</source>
        <translation> OEW du plan %1 %3, aircraft.cfg %2 %3.</translation>
    </message>
</context>
<context>
    <name>PlanSourceDialog</name>
    <message>
        <source>Load the passengers and cargo of a SimBrief flight plan (OFP) into the aircraft.</source>
        <translation>Charger dans l&apos;avion les passagers et le fret d&apos;un plan de vol SimBrief (OFP).</translation>
    </message>
    <message>
        <source>&amp;Fetch from SimBrief</source>
        <translation>&amp;Télécharger de SimBrief</translation>
    </message>
    <message>
        <source>&amp;Open a file...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From Flight Plan</source>
        <translation>Depuis un plan de vol</translation>
    </message>
    <message>
        <source>not available in this version</source>
        <translation>absent de cette version</translation>
    </message>
</context>
<context>
    <name>PlanValidity</name>
    <message>
        <source>The cruising altitude of %1 ft is above %2 ft,
the highest level of the aircraft&apos;s performance tables.
This fuel plan is not valid.</source>
        <translation>L&apos;altitude de croisière de %1 ft dépasse %2 ft,
le niveau le plus haut des tables de performances de l&apos;avion.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The trip fuel comes out at %1 kg, below zero.
This fuel plan is not valid.</source>
        <translation>Le carburant d&apos;étape calculé est de %1 kg, inférieur à zéro.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The weights of this flight are beyond what the tools can count.
This fuel plan is not valid.</source>
        <translation>Les masses de ce vol dépassent ce que les outils savent compter.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>SimBriefFetch</name>
    <message>
        <source>The SimBrief user name cannot be remembered in
%1
It is used for this fetch only.</source>
        <translation>Le nom d&apos;utilisateur SimBrief ne peut pas être retenu dans
%1
Il ne sert que pour ce téléchargement.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>The latest flight plan of %1
cannot be fetched: %2.
Nothing was changed.</source>
        <translation>Le dernier plan de vol de %1
ne peut pas être téléchargé : %2.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>

Change the SimBrief user name or pilot ID and fetch again?</source>
        <translation>

Changer le nom d&apos;utilisateur ou l&apos;ID pilote SimBrief et télécharger à nouveau ?</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Changer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TypeLimits</name>
    <message>
        <source>the manufacturer&apos;s A330 Airplane Characteristics for Airport Planning (AC), Rev. 20, section 2-1-1 (weight variant WV020)</source>
        <translation>le document A330 Airplane Characteristics for Airport Planning (AC) du constructeur, rév. 20, section 2-1-1 (variante de masse WV020)</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s airport-planning charts (same document, section 7-4-1, Landing Gear Loading on Pavement), read off to about 0.3 % MAC</source>
        <translation>les abaques aéroportuaires du constructeur (même document, section 7-4-1, Landing Gear Loading on Pavement), lus à environ 0,3 % MAC près</translation>
    </message>
    <message>
        <source>For simulation only: these figures are not for real-world operation.</source>
        <translation>Pour la simulation uniquement : ces valeurs ne sont pas destinées à l&apos;exploitation réelle.</translation>
    </message>
</context>
<context>
    <name>Upgrade2Dlg</name>
    <message>
        <source>Volaro Upgrade v2 Installer</source>
        <translation>Installation de Volaro Upgrade v2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>You can not exit now before the aircraft gauge has 
been upgraded to version 2.</source>
        <translation>Vous ne pouvez pas quitter avant que la jauge de l&apos;avion 
ait été mise à jour en version 2.</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABANDON</translation>
    </message>
    <message>
        <source>This application installs the Volaro Upgrade v2 and upgrades all the aircrafts accordingly.</source>
        <translation>Cette application installe Volaro Upgrade v2 et met à jour tous les avions en conséquence.</translation>
    </message>
</context>
<context>
    <name>UpgradeRun</name>
    <message>
        <source>Start the upgrader with the simulator folder as its argument.</source>
        <translation>Lancez upgrader avec le dossier du simulateur en argument.</translation>
    </message>
    <message>
        <source>No simulator folder was given on the command line: the gauges were looked for at the root of the current drive.</source>
        <translation>Aucun dossier du simulateur n&apos;a été donné sur la ligne de commande : les jauges ont été cherchées à la racine du lecteur courant.</translation>
    </message>
    <message>
        <source>The simulator folder %1 does not exist.</source>
        <translation>Le dossier du simulateur %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No gauge of the package was found in %1.</source>
        <translation>Aucune jauge du paquet n&apos;a été trouvée dans %1.</translation>
    </message>
    <message>
        <source>Nothing can be upgraded there: start the upgrader with the simulator folder the package is installed in.</source>
        <translation>Rien ne peut y être mis à jour : lancez upgrader avec le dossier du simulateur où le paquet est installé.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>START is not offered: there is no gauge here to upgrade, as told below.</source>
        <translation>DÉMARRER n&apos;est pas proposé : il n&apos;y a ici aucune jauge à mettre à jour, comme expliqué ci-dessous.</translation>
    </message>
    <message>
        <source>Press &apos;End&apos; to exit.</source>
        <translation>Appuyez sur « Fin » pour quitter.</translation>
    </message>
    <message>
        <source>This application will upgrade your Volaro aircrafts from Upgrade Version 1 to Version 2.</source>
        <translation>Cette application va mettre à jour vos avions Volaro de l&apos;Upgrade version 1 à la version 2.</translation>
    </message>
    <message>
        <source>This is for Upgrade V1 users ONLY, you MUST have the Upgrade Version 1 installed.</source>
        <translation>Réservé aux utilisateurs de l&apos;Upgrade V1 : l&apos;Upgrade version 1 DOIT être installé.</translation>
    </message>
    <message>
        <source>Don&apos;t be surprised if you see DOS windows appear and disappear.</source>
        <translation>Ne soyez pas surpris de voir des fenêtres DOS apparaître et disparaître.</translation>
    </message>
    <message>
        <source>Press &apos;START&apos; to begin...</source>
        <translation>Appuyez sur « DÉMARRER » pour commencer...</translation>
    </message>
    <message>
        <source>The install log %1 could not be written: %2.</source>
        <translation>Le journal d&apos;installation %1 n&apos;a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>No panel update needed.</source>
        <translation>Aucune mise à jour du tableau de bord nécessaire.</translation>
    </message>
    <message>
        <source>%1 gauge not installed, skipping</source>
        <translation>Jauge %1 non installée, ignorée</translation>
    </message>
    <message>
        <source>- Starting Update of the %1 gauge -</source>
        <translation>- Début de la mise à jour de la jauge %1 -</translation>
    </message>
    <message>
        <source>Checking the existence of the gauge backup...</source>
        <translation>Recherche de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Upgrade v1 gauge file %1 already backup</source>
        <translation>Fichier de jauge Upgrade v1 %1 déjà sauvegardé</translation>
    </message>
    <message>
        <source>Upgrade v1 backup gauge file not found</source>
        <translation>Sauvegarde de la jauge Upgrade v1 introuvable</translation>
    </message>
    <message>
        <source>Checking the signature of the base gauge...</source>
        <translation>Vérification de la signature de la jauge de base...</translation>
    </message>
    <message>
        <source>Valid (Upgrade v1)</source>
        <translation>Valide (Upgrade v1)</translation>
    </message>
    <message>
        <source>Valid (MCDU Upgrade)</source>
        <translation>Valide (MCDU Upgrade)</translation>
    </message>
    <message>
        <source>The %1 gauge was not found...</source>
        <translation>La jauge %1 est introuvable...</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The %1 gauge is not the right one.
Please install Upgrade v1 first.</source>
        <translation>La jauge %1 n&apos;est pas la bonne.
Installez d&apos;abord l&apos;Upgrade v1.</translation>
    </message>
    <message>
        <source>Creating backup gauge...</source>
        <translation>Création de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copie de %1 vers %2</translation>
    </message>
    <message>
        <source>Error in copying the backup gauge file</source>
        <translation>Erreur lors de la copie de la sauvegarde de la jauge</translation>
    </message>
    <message>
        <source>Creating the new gauge...</source>
        <translation>Création de la nouvelle jauge...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Error in launching the patching program...</source>
        <translation>Erreur au lancement du programme de correctif...</translation>
    </message>
    <message>
        <source>Checking the signature of the generated gauge...</source>
        <translation>Vérification de la signature de la jauge créée...</translation>
    </message>
    <message>
        <source>Successful.</source>
        <translation>Réussi.</translation>
    </message>
    <message>
        <source>The new gauge generation was not successful.
Check failed...</source>
        <translation>La création de la nouvelle jauge a échoué.
Vérification négative...</translation>
    </message>
    <message>
        <source>The new gauge file could not be found.
Generation failed...</source>
        <translation>Le fichier de la nouvelle jauge est introuvable.
La création a échoué...</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Faulty generated gauge deleted.</source>
        <translation>Jauge défectueuse supprimée.</translation>
    </message>
    <message>
        <source>The faulty generated gauge could not be deleted</source>
        <translation>La jauge défectueuse n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Restoring the backup gauge...</source>
        <translation>Restauration de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Gauge restore completed.</source>
        <translation>Jauge restaurée.</translation>
    </message>
    <message>
        <source>The backup gauge could not be restored</source>
        <translation>La sauvegarde de la jauge n&apos;a pas pu être restaurée</translation>
    </message>
    <message>
        <source>Updating aircraft.cfg...</source>
        <translation>Mise à jour de aircraft.cfg...</translation>
    </message>
    <message>
        <source>Creating a backup copy of the aircraft.cfg file named aircraft.upg1...</source>
        <translation>Sauvegarde du fichier aircraft.cfg sous le nom aircraft.upg1...</translation>
    </message>
    <message>
        <source>Error in copying the backup aircraft file</source>
        <translation>Erreur lors de la copie de la sauvegarde du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>The aircraft file could not be updated: %1 (it is missing or cannot be read)</source>
        <translation>Le fichier de l&apos;avion n&apos;a pas pu être mis à jour : %1 (absent ou illisible)</translation>
    </message>
    <message>
        <source>Aircraft updated (ADF2 added).</source>
        <translation>Avion mis à jour (ADF2 ajouté).</translation>
    </message>
    <message>
        <source>The aircraft file could not be updated: %1 (%2)</source>
        <translation>Le fichier de l&apos;avion n&apos;a pas pu être mis à jour : %1 (%2)</translation>
    </message>
    <message>
        <source>Upgrade v2 already installed.</source>
        <translation>Upgrade v2 déjà installé.</translation>
    </message>
    <message>
        <source>%1 successfully upgraded in v2.</source>
        <translation>%1 mis à jour en v2 avec succès.</translation>
    </message>
    <message>
        <source>Fatal error for %1</source>
        <translation>Erreur fatale pour %1</translation>
    </message>
    <message>
        <source>Installation of Upgrade v2 successfully completed !!</source>
        <translation>Installation de l&apos;Upgrade v2 réussie !</translation>
    </message>
    <message>
        <source>Errors occured, please see the log file: %1</source>
        <translation>Des erreurs se sont produites, voyez le journal : %1</translation>
    </message>
    <message>
        <source>The simulator folder &quot;%1&quot; contains characters that the upgrade cannot use in a path.</source>
        <translation>Le dossier du simulateur « %1 » contient des caractères que la mise à jour ne peut pas utiliser dans un chemin.</translation>
    </message>
    <message>
        <source>The simulator folder given on the command line is too long: at most %1 characters can be used.</source>
        <translation>Le dossier du simulateur donné sur la ligne de commande est trop long : %1 caractères au plus peuvent être utilisés.</translation>
    </message>
</context>
<context>
    <name>art</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Realism, units, sound, MCDU keyboard, cold &amp; dark</source>
        <translation>Réalisme, unités, son, clavier MCDU, cold &amp; dark</translation>
    </message>
    <message>
        <source>Load Manager</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Passengers, cargo and zero fuel weight</source>
        <translation>Passagers, fret et masse sans carburant</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Trip fuel, reserves, block fuel and tanks</source>
        <translation>Carburant d&apos;étape, réserves, carburant bloc, réservoirs</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Keyboard shortcuts for 85 cockpit commands</source>
        <translation>Raccourcis clavier de 85 commandes du cockpit</translation>
    </message>
    <message>
        <source>preferences of the aircraft package</source>
        <translation>préférences du paquet de l&apos;avion</translation>
    </message>
    <message>
        <source>Passengers</source>
        <translation>Passagers</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fret</translation>
    </message>
    <message>
        <source>Zero Fuel Weight</source>
        <translation>Masse sans carburant</translation>
    </message>
    <message>
        <source>Twin-engine, long range</source>
        <translation>Biréacteur, long-courrier</translation>
    </message>
    <message>
        <source>Twin-engine, stretched cabin</source>
        <translation>Biréacteur, cabine allongée</translation>
    </message>
    <message>
        <source>Four-engine, long range</source>
        <translation>Quadriréacteur, long-courrier</translation>
    </message>
    <message>
        <source>Four-engine, ultra long range</source>
        <translation>Quadriréacteur, très long-courrier</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>show this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Usage : </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Code de sortie : </translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos;.</source>
        <translation>Voir &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>print the resolved simulator folder and preferences path</source>
        <translation>affiche le dossier du simulateur et le chemin des préférences retenus</translation>
    </message>
    <message>
        <source>print the preferences</source>
        <translation>affiche les préférences</translation>
    </message>
    <message>
        <source>print every command with its shortcut</source>
        <translation>affiche chaque commande avec son raccourci</translation>
    </message>
    <message>
        <source>show or save the payload of one aircraft</source>
        <translation>affiche ou enregistre la charge marchande d&apos;un avion</translation>
    </message>
    <message>
        <source>compute a fuel plan</source>
        <translation>calcule un plan carburant</translation>
    </message>
    <message>
        <source>list the kept versions of the files the tools replaced</source>
        <translation>liste les versions conservées des fichiers remplacés par les outils</translation>
    </message>
    <message>
        <source>put a kept version of a file, or a whole save, back</source>
        <translation>remet une version conservée d&apos;un fichier, ou tout un enregistrement</translation>
    </message>
    <message>
        <source>write the load sheet of a flight as a PDF</source>
        <translation>écrit le devis de masse d&apos;un vol en PDF</translation>
    </message>
    <message>
        <source>configurator: no display to show the main menu on.
Use &apos;configurator --screenshots DIR&apos; to render every window to PNG files,
or a command that needs no display (see --help).
</source>
        <translation>configurator : aucun écran pour afficher le menu principal.
Utilisez &apos;configurator --screenshots DIR&apos; pour dessiner chaque fenêtre en PNG,
ou une commande qui n&apos;a pas besoin d&apos;écran (voir --help).
</translation>
    </message>
    <message>
        <source>configurator: cannot create the folder %1</source>
        <translation>configurator : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>0 done, 1 the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;dossier du simulateur absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>No backups in %1</source>
        <translation>Aucune sauvegarde dans %1</translation>
    </message>
    <message>
        <source>Backups in %1</source>
        <translation>Sauvegardes dans %1</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>name the keys as this keyboard layout does (else the one in force)</source>
        <translation>nomme les touches comme cette disposition de clavier (sinon celle en vigueur)</translation>
    </message>
    <message>
        <source>Key assignments from %1 (French keyboard layout)</source>
        <translation>Affectation des touches de %1 (clavier français)</translation>
    </message>
    <message>
        <source>Key assignments from %1 (English keyboard layout)</source>
        <translation>Affectation des touches de %1 (clavier anglais)</translation>
    </message>
    <message>
        <source>Prints every command of the key assignments with its shortcut, as the
key assignments window loads them from Prefs.cfg: a cheat sheet.</source>
        <translation>Affiche chaque commande de l&apos;affectation des touches avec son raccourci, tel
que la fenêtre d&apos;affectation les lit dans Prefs.cfg : un aide-mémoire.</translation>
    </message>
    <message>
        <source>0 done, 1 the simulator folder is missing or Prefs.cfg cannot be read, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;dossier du simulateur absent ou Prefs.cfg illisible, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--layout needs &apos;en&apos; or &apos;fr&apos;</source>
        <translation>--layout attend &apos;en&apos; ou &apos;fr&apos;</translation>
    </message>
    <message>
        <source>, not &apos;%1&apos;</source>
        <translation>, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Prints the simulator folder and the preferences path as the tools compose
them, then the folder and the preferences file they name on this system.</source>
        <translation>Affiche le dossier du simulateur et le chemin des préférences tels que les
outils les composent, puis le dossier et le fichier qu&apos;ils désignent sur ce
système.</translation>
    </message>
    <message>
        <source>0 done, 2 bad arguments</source>
        <translation>0&#xa0;fait, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>Simulator folder: </source>
        <translation>Dossier du simulateur : </translation>
    </message>
    <message>
        <source>Preferences file: </source>
        <translation>Fichier des préférences : </translation>
    </message>
    <message>
        <source>Prints the preferences of section Common of Prefs.cfg as the configuration
window reads them (defaults applied to missing or unusable values).</source>
        <translation>Affiche les préférences de la section Common de Prefs.cfg telles que la fenêtre
de configuration les lit (valeurs par défaut pour les valeurs absentes ou
inutilisables).</translation>
    </message>
    <message>
        <source>render every window to a PNG file in DIR (no display needed)</source>
        <translation>dessine chaque fenêtre dans un fichier PNG de DIR (sans écran)</translation>
    </message>
    <message>
        <source>Commands (no display needed; &apos;configurator COMMAND --help&apos; for their options):</source>
        <translation>Commandes (sans écran ; &apos;configurator COMMANDE --help&apos; pour leurs options) :</translation>
    </message>
    <message>
        <source>Without a command, opens the main menu (needs a display).</source>
        <translation>Sans commande, ouvre le menu principal (il faut un écran).</translation>
    </message>
    <message>
        <source>the simulator folder (else %1, else %2, else the working directory + \..\..)</source>
        <translation>le dossier du simulateur (sinon %1, sinon %2, sinon le dossier courant + \..\..)</translation>
    </message>
    <message>
        <source>0 done, 1 failed, 2 bad arguments, 3 aircraft not installed</source>
        <translation>0&#xa0;fait, 1&#xa0;échec, 2&#xa0;arguments incorrects, 3&#xa0;avion non installé</translation>
    </message>
    <message>
        <source>--fs-root needs a folder</source>
        <translation>--fs-root attend un dossier</translation>
    </message>
    <message>
        <source>--screenshots needs one folder</source>
        <translation>--screenshots attend un dossier</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the version to put back (1, the newest)</source>
        <translation>la version à remettre (1, la plus récente)</translation>
    </message>
    <message>
        <source>put back every file of save N, as &apos;configurator backups&apos; numbers them</source>
        <translation>remet chaque fichier de l&apos;enregistrement N, numéroté comme par &apos;configurator backups&apos;</translation>
    </message>
    <message>
        <source>no backups of %1 in %2 (see &apos;configurator backups&apos;)</source>
        <translation>aucune sauvegarde de %1 dans %2 (voir &apos;configurator backups&apos;)</translation>
    </message>
    <message>
        <source>%1 has %2 kept version(s); there is no version %3</source>
        <translation>%1 a %2 version(s) conservée(s) ; il n&apos;y a pas de version %3</translation>
    </message>
    <message>
        <source>version %1 (kept %2, %3)</source>
        <translation>version %1 (conservée le %2, %3)</translation>
    </message>
    <message>
        <source>could not restore %1 to %2: %3; the file has been left as it was</source>
        <translation>impossible de remettre %1 à %2 : %3 ; le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>%1 already holds %2; nothing was changed.</source>
        <translation>%1 contient déjà %2 ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Restored %1 to %2.</source>
        <translation>%1 remis à %2.</translation>
    </message>
    <message>
        <source>The content it replaced is now version 1: &apos;configurator restore %1&apos; undoes this.</source>
        <translation>Le contenu remplacé est maintenant la version 1 : &apos;configurator restore %1&apos; annule ceci.</translation>
    </message>
    <message>
        <source>there is no save %1 in %2 (see &apos;configurator backups&apos;)</source>
        <translation>il n&apos;y a pas d&apos;enregistrement %1 dans %2 (voir &apos;configurator backups&apos;)</translation>
    </message>
    <message>
        <source>could not restore save %1: %2; every file has been left as it was</source>
        <translation>impossible de remettre l&apos;enregistrement %1 : %2 ; chaque fichier est resté tel quel</translation>
    </message>
    <message>
        <source>Save %1, kept %2:</source>
        <translation>Enregistrement %1, conservé le %2 :</translation>
    </message>
    <message>
        <source>version %1, %2</source>
        <translation>version %1, %2</translation>
    </message>
    <message>
        <source>could not restore %1 (%2): %3; that file has been left as it was</source>
        <translation>impossible de remettre %1 (%2) : %3 ; ce fichier est resté tel quel</translation>
    </message>
    <message>
        <source>restored %1 (%2)</source>
        <translation>remis %1 (%2)</translation>
    </message>
    <message>
        <source>unchanged %1 (it already holds %2)</source>
        <translation>inchangé %1 (il contient déjà %2)</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>The contents it replaced are now save %1: &apos;configurator restore --save %1&apos; undoes this.</source>
        <translation>Les contenus remplacés sont maintenant l&apos;enregistrement %1 : &apos;configurator restore --save %1&apos; annule ceci.</translation>
    </message>
    <message>
        <source>Puts a kept version of FILE back in one replacement of the file, after keeping
its current content as the newest version (so a restore can be undone too).
FILE is the file as &apos;configurator backups&apos; names it, its path on this system
(for example .../Korvanta/Volaro/Prefs.cfg); version 1 is the newest.
With --save, every file of that save is put back at once (a payload save of
the A330-200 writes both engine variants), or none when one of them cannot
be; what they held is kept as one save again.</source>
        <translation>Remet une version conservée de FILE en un seul remplacement du fichier, après
avoir conservé son contenu actuel comme version la plus récente (on peut donc
annuler). FILE est le fichier tel que &apos;configurator backups&apos; le nomme, son
chemin sur ce système (par exemple .../Korvanta/Volaro/Prefs.cfg) ; la version
1 est la plus récente. Avec --save, chaque fichier de cet enregistrement est
remis d&apos;un coup (un enregistrement de charge marchande de l&apos;A330-200 écrit les
deux variantes moteur), ou aucun si l&apos;un d&apos;eux ne peut l&apos;être ; leur contenu
est conservé comme un nouvel enregistrement.</translation>
    </message>
    <message>
        <source>0 done, 1 no such version or save, a file could not be written or the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;version ou enregistrement inexistant, fichier impossible à écrire ou dossier du simulateur absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--version needs a number from 1</source>
        <translation>--version attend un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--save needs a number from 1</source>
        <translation>--save attend un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--save puts back whole saves: give it no FILE or --version</source>
        <translation>--save remet des enregistrements entiers : ne lui donnez ni FILE ni --version</translation>
    </message>
    <message>
        <source>name one FILE to restore</source>
        <translation>nommez un FILE à remettre</translation>
    </message>
    <message>
        <source>print JSON instead of text</source>
        <translation>affiche du JSON au lieu de texte</translation>
    </message>
    <message>
        <source>the simulator folder (see &apos;configurator --help&apos;)</source>
        <translation>le dossier du simulateur (voir &apos;configurator --help&apos;)</translation>
    </message>
    <message>
        <source>is not set</source>
        <translation>n&apos;est pas défini</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>no simulator folder is set (give --fs-root DIR)</source>
        <translation>aucun dossier du simulateur n&apos;est défini (donnez --fs-root DIR)</translation>
    </message>
    <message>
        <source>the simulator folder %1 %2</source>
        <translation>le dossier du simulateur %1 %2</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installée</translation>
    </message>
    <message>
        <source>Upgrade v1 (base MCDU Upgrade), would be upgraded</source>
        <translation>Upgrade v1 (base MCDU Upgrade), serait mise à jour</translation>
    </message>
    <message>
        <source>Upgrade v1 (base Upgrade v1), would be upgraded</source>
        <translation>Upgrade v1 (base Upgrade v1), serait mise à jour</translation>
    </message>
    <message>
        <source>already version 2</source>
        <translation>déjà en version 2</translation>
    </message>
    <message>
        <source>unknown (neither Upgrade v1 nor MCDU Upgrade), a run would refuse it</source>
        <translation>inconnue (ni Upgrade v1 ni MCDU Upgrade), une exécution la refuserait</translation>
    </message>
    <message>
        <source>none (panel gauge)</source>
        <translation>aucun (jauge du tableau de bord)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>version 2 settings present</source>
        <translation>réglages de la version 2 présents</translation>
    </message>
    <message>
        <source>version 2 settings missing</source>
        <translation>réglages de la version 2 absents</translation>
    </message>
    <message>
        <source>Upgrade check of %1 (nothing was changed)</source>
        <translation>Vérification de la mise à jour de %1 (rien n&apos;a été changé)</translation>
    </message>
    <message>
        <source>%1; .upg1 backup: %2; aircraft.cfg: %3</source>
        <translation>%1 ; sauvegarde .upg1 : %2 ; aircraft.cfg : %3</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>The installer folder %1 is missing: a run creates it for its log.</source>
        <translation>Le dossier de l&apos;installateur %1 est absent : une exécution le crée pour son journal.</translation>
    </message>
    <message>
        <source>A run would report errors for %1 of %2 gauges.</source>
        <translation>Une exécution signalerait des erreurs pour %1 des %2 jauges.</translation>
    </message>
    <message>
        <source>A run has nothing to do: %1 already version 2, %2 not installed.</source>
        <translation>Une exécution n&apos;a rien à faire : %1 déjà en version 2, %2 non installée(s).</translation>
    </message>
    <message>
        <source>A run would succeed: %1 to upgrade, %2 already version 2, %3 not installed.</source>
        <translation>Une exécution réussirait : %1 à mettre à jour, %2 déjà en version 2, %3 non installée(s).</translation>
    </message>
    <message>
        <source>--json goes with --check</source>
        <translation>--json va avec --check</translation>
    </message>
    <message>
        <source>--check and --screenshots exclude each other</source>
        <translation>--check et --screenshots s&apos;excluent</translation>
    </message>
    <message>
        <source>--check needs the simulator folder</source>
        <translation>--check attend le dossier du simulateur</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>--screenshots needs a folder</source>
        <translation>--screenshots attend un dossier</translation>
    </message>
    <message>
        <source>--screenshots takes one folder</source>
        <translation>--screenshots n&apos;accepte qu&apos;un dossier</translation>
    </message>
    <message>
        <source>upgrader: cannot create the folder %1</source>
        <translation>upgrader : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>upgrader: the pictures could not all be written into %1</source>
        <translation>upgrader : les images n&apos;ont pas toutes pu être écrites dans %1</translation>
    </message>
    <message>
        <source>Opens the installer window, which moves the nine gauges of the package from
Upgrade v1 to version 2 when START is pressed. The simulator folder is every
argument joined by single blanks, so a folder with blanks may be given
unquoted; an argument that begins with &quot;--&quot; is an option. On a folder that
holds none of the gauges the window says so and offers End only.</source>
        <translation>Ouvre la fenêtre d&apos;installation, qui fait passer les neuf jauges du paquet de
l&apos;Upgrade v1 à la version 2 quand on appuie sur DÉMARRER. Le dossier du
simulateur est la suite des arguments joints par des espaces simples : un
dossier avec des espaces peut être donné sans guillemets ; un argument qui
commence par &quot;--&quot; est une option. Sur un dossier qui ne contient aucune des
jauges, la fenêtre le dit et ne propose que Fin.</translation>
    </message>
    <message>
        <source>0 done, 1 failed, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;échec, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>tell for each gauge what a run would do, changing nothing:
no file is written, no log, no window (exit 0 when a run would
succeed or has nothing to do, 1 when it would report an error
or the folder holds none of the gauges)</source>
        <translation>dit pour chaque jauge ce que ferait une exécution, sans rien changer :
aucun fichier écrit, aucun journal, aucune fenêtre (sortie 0 si une
exécution réussirait ou n&apos;a rien à faire, 1 si elle signalerait une
erreur ou si le dossier ne contient aucune des jauges)</translation>
    </message>
    <message>
        <source>with --check: the same as JSON</source>
        <translation>avec --check : la même chose en JSON</translation>
    </message>
    <message>
        <source>render the window before START and after a run to PNG files</source>
        <translation>dessine la fenêtre avant DÉMARRER et après une exécution en fichiers PNG</translation>
    </message>
    <message>
        <source>the Wine registry</source>
        <translation>le registre de Wine</translation>
    </message>
    <message>
        <source>the registry</source>
        <translation>le registre</translation>
    </message>
    <message>
        <source>show or set your own weight and CG limits of a type</source>
        <translation>afficher ou définir vos propres limites de masse et de centrage d&apos;un type</translation>
    </message>
    <message>
        <source>--%1 must be from %2 to %3</source>
        <translation>--%1 doit aller de %2 à %3</translation>
    </message>
    <message>
        <source>--%1 needs a whole number</source>
        <translation>--%1 attend un nombre entier</translation>
    </message>
    <message>
        <source>--block-from-plan needs a flight plan (--ofp or --simbrief)</source>
        <translation>--block-from-plan demande un plan de vol (--ofp ou --simbrief)</translation>
    </message>
    <message>
        <source>cannot take the block fuel of %1: it has no &lt;fuel&gt;&lt;plan_ramp&gt; (block fuel)</source>
        <translation>impossible de prendre le carburant bloc de %1 : il n&apos;a pas de &lt;fuel&gt;&lt;plan_ramp&gt; (carburant bloc)</translation>
    </message>
    <message>
        <source>All the mandatory fields must be filled. (missing: %1)</source>
        <translation>Tous les champs obligatoires doivent être remplis. (manquent : %1)</translation>
    </message>
    <message>
        <source>with --ofp or --simbrief: the flight plan&apos;s block fuel (&lt;fuel&gt;&lt;plan_ramp&gt;) in the tanks instead of the computed one</source>
        <translation>avec --ofp ou --simbrief : le carburant bloc du plan de vol (&lt;fuel&gt;&lt;plan_ramp&gt;) dans les réservoirs au lieu de celui calculé</translation>
    </message>
    <message>
        <source>flight distance (required without --ofp)</source>
        <translation>distance du vol (obligatoire sans --ofp)</translation>
    </message>
    <message>
        <source>cruising altitude (required without --ofp)</source>
        <translation>altitude de croisière (obligatoire sans --ofp)</translation>
    </message>
    <message>
        <source>zero fuel weight (default: the flight plan&apos;s, else the payload saved in aircraft.cfg)</source>
        <translation>masse sans carburant (par défaut : celle du plan de vol, sinon celle de la charge marchande enregistrée dans aircraft.cfg)</translation>
    </message>
    <message>
        <source>cost index (%1)</source>
        <translation>cost index (%1)</translation>
    </message>
    <message>
        <source>taxi fuel (%1)</source>
        <translation>carburant de roulage (%1)</translation>
    </message>
    <message>
        <source>route reserve, percent of the trip fuel (%1)</source>
        <translation>réserve de route, en % du carburant d&apos;étape (%1)</translation>
    </message>
    <message>
        <source>final reserve fuel (%1)</source>
        <translation>réserve finale (%1)</translation>
    </message>
    <message>
        <source>(required without --ofp)</source>
        <translation>(obligatoire sans --ofp)</translation>
    </message>
    <message>
        <source>unit of the weights given and shown (kg)</source>
        <translation>unité des masses données et affichées (kg)</translation>
    </message>
    <message>
        <source>Computes the fuel plan as the fuel planner&apos;s Validate does: trip fuel,
route reserve (percent of the trip fuel), block fuel (FOB) and the load of
each tank, in kilograms, or in pounds with --unit lb (the weights given
are then pounds too). Then the take-off and landing weights; the
take-off weight is checked against max_gross_weight of the aircraft&apos;s
aircraft.cfg when the simulator folder has the aircraft, the zero fuel
and landing weights against the type&apos;s maxima where they are known,
with the underload; and the centre of gravity (% MAC) at zero fuel,
take-off and landing when the plan is for the payload saved in the
aircraft.cfg. Without --zfw the zero fuel weight is that payload&apos;s.
Each CG is judged against the CG limits at its weight: yours (&apos;configurator
limits&apos;), else the manufacturer&apos;s planning charts (A330 types), else the
aircraft file&apos;s CG_forward_limit and CG_aft_limit.
With --ofp, distance (air distance, else route distance), altitude, cost
index, zero fuel weight and taxi fuel come from a SimBrief flight plan (XML),
its pounds turned into kilograms; a figure given on the line replaces the
plan&apos;s. The plan must be for the --aircraft given, if any. The plan&apos;s block
fuel, trip fuel, take-off and landing weights are printed beside ours; with
--block-from-plan its block fuel fills the tanks instead of the computed one.
Without --zfw, when the payload saved is the one the plan loads (&apos;payload
--ofp FILE --save&apos;), the zero fuel weight is that payload&apos;s.
--simbrief USER fetches the latest plan of that SimBrief user name or pilot
ID instead of reading a file (one request, at most 20 s).
A plan that is not valid (a distance too short for the altitude, an altitude
above the performance tables, a trip fuel below zero) is printed with the
warning, and the exit status is 1.</source>
        <translation>Calcule le plan carburant comme le fait Valider de la fenêtre carburant :
carburant d&apos;étape, réserve de route (en % du carburant d&apos;étape), carburant bloc
(FOB) et le remplissage de chaque réservoir, en kilogrammes, ou en livres avec
--unit lb (les masses données sont alors aussi en livres). Puis les masses au
décollage et à l&apos;atterrissage ; la masse au décollage est comparée à
max_gross_weight de l&apos;aircraft.cfg de l&apos;avion quand le dossier du simulateur
contient l&apos;avion, la masse sans carburant et la masse à l&apos;atterrissage aux
maxima du type quand ils sont connus, avec la sous-charge ; et le centrage
(% MAC) sans carburant, au décollage et à l&apos;atterrissage quand le plan est fait
pour la charge marchande enregistrée dans l&apos;aircraft.cfg. Sans --zfw la masse
sans carburant est celle de cette charge marchande.
Chaque centrage est jugé selon les limites de centrage à sa masse : les vôtres
(&apos;configurator limits&apos;), sinon les abaques de préparation du constructeur
(types A330), sinon CG_forward_limit et CG_aft_limit du fichier de l&apos;avion.
Avec --ofp, la distance (distance air, sinon distance route), l&apos;altitude, le
cost index, la masse sans carburant et le carburant de roulage viennent d&apos;un
plan de vol SimBrief (XML), ses livres converties en kilogrammes ; une valeur
donnée sur la ligne remplace celle du plan. Le plan doit être pour l&apos;--aircraft
donné, s&apos;il y en a un. Le carburant bloc, le carburant d&apos;étape, les masses au
décollage et à l&apos;atterrissage du plan sont affichés à côté des nôtres ; avec
--block-from-plan son carburant bloc remplit les réservoirs au lieu de celui
calculé. Sans --zfw, quand la charge marchande enregistrée est celle que charge
le plan (&apos;payload --ofp FICHIER --save&apos;), la masse sans carburant est celle de
cette charge marchande.
--simbrief USER récupère le dernier plan de ce nom d&apos;utilisateur ou de cet
identifiant pilote SimBrief au lieu de lire un fichier (une requête, 20 s au
plus).
Un plan non valable (distance trop courte pour l&apos;altitude, altitude au-dessus
des tables de performances, carburant d&apos;étape négatif) est affiché avec
l&apos;avertissement, et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>0 done, 1 the plan is not valid, the flight plan cannot be read or used or the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;le plan n&apos;est pas valable, le plan de vol ne peut être lu ou utilisé ou le dossier du simulateur est absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--aircraft is required</source>
        <translation>--aircraft est obligatoire</translation>
    </message>
    <message>
        <source>your maximum zero fuel weight, in the unit</source>
        <translation>votre masse sans carburant maximale, dans l&apos;unité</translation>
    </message>
    <message>
        <source>your maximum landing weight, in the unit</source>
        <translation>votre masse à l&apos;atterrissage maximale, dans l&apos;unité</translation>
    </message>
    <message>
        <source>your forward CG limit, % MAC (with --cg-aft, unless kept)</source>
        <translation>votre limite avant de centrage, % MAC (avec --cg-aft, sauf si conservée)</translation>
    </message>
    <message>
        <source>your aft CG limit, % MAC (with --cg-forward, unless kept)</source>
        <translation>votre limite arrière de centrage, % MAC (avec --cg-forward, sauf si conservée)</translation>
    </message>
    <message>
        <source>forget your limits of the type: the manufacturer&apos;s or the aircraft file&apos;s hold again</source>
        <translation>oublie vos limites du type : celles du constructeur ou du fichier de l&apos;avion s&apos;appliquent de nouveau</translation>
    </message>
    <message>
        <source>(required)</source>
        <translation>(obligatoire)</translation>
    </message>
    <message>
        <source>Your own limits of a type, for one the tools know no limits of or a weight
variant of your own: maximum zero fuel and landing weights (in the unit) and
a forward and an aft CG limit (% MAC). Each replaces the manufacturer&apos;s
figure, or the aircraft file&apos;s CG_forward_limit and CG_aft_limit, in the fuel
planner, &apos;configurator fuel&apos; and the load sheet. They are kept for your user
in the tools&apos; own settings, never in Prefs.cfg or an aircraft.cfg. Checked:
MZFW below MLW, MLW at most the MTOW of aircraft.cfg, the forward limit
ahead of the aft one. Without a figure the limits in force are printed, with
where each comes from. For simulation only, not for real-world operation.</source>
        <translation>Vos propres limites d&apos;un type, pour un type dont les outils ne connaissent pas
les limites ou pour une variante de masse à vous : masses maximales sans
carburant et à l&apos;atterrissage (dans l&apos;unité) et une limite avant et une limite
arrière de centrage (% MAC). Chacune remplace la valeur du constructeur, ou
CG_forward_limit et CG_aft_limit du fichier de l&apos;avion, dans la fenêtre
carburant, &apos;configurator fuel&apos; et le devis de masse. Elles sont conservées pour
votre utilisateur dans les réglages propres aux outils, jamais dans Prefs.cfg
ni dans un aircraft.cfg. Vérifié : MZFW inférieure à MLW, MLW au plus la MTOW
d&apos;aircraft.cfg, la limite avant devant la limite arrière. Sans valeur, les
limites en vigueur sont affichées, avec leur origine. Pour la simulation
uniquement, pas pour une exploitation réelle.</translation>
    </message>
    <message>
        <source>0 done, 1 the settings cannot be written or the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;les réglages ne peuvent être écrits ou le dossier du simulateur est absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--reset takes no figures</source>
        <translation>--reset ne prend aucune valeur</translation>
    </message>
    <message>
        <source>--cg-forward and --cg-aft go together: no aft CG limit of yours is kept</source>
        <translation>--cg-forward et --cg-aft vont ensemble : aucune limite arrière de centrage à vous n&apos;est conservée</translation>
    </message>
    <message>
        <source>--cg-forward and --cg-aft go together: no forward CG limit of yours is kept</source>
        <translation>--cg-forward et --cg-aft vont ensemble : aucune limite avant de centrage à vous n&apos;est conservée</translation>
    </message>
    <message>
        <source>the PDF file to write (required)</source>
        <translation>le fichier PDF à écrire (obligatoire)</translation>
    </message>
    <message>
        <source>unit of the weights given and on the sheet (kg)</source>
        <translation>unité des masses données et du devis (kg)</translation>
    </message>
    <message>
        <source>Writes the load sheet of one flight as a one-page PDF and prints its lines:
the payload as &apos;payload&apos; gives it (the aircraft&apos;s aircraft.cfg, changed by
the options given), its zero fuel weight and centre of gravity, the fuel plan
&apos;fuel&apos; computes for that zero fuel weight, the tanks, the weights with their
limits and the underload, the CG at take-off and landing, and the balance
chart. With --ofp, distance, altitude, cost index and taxi fuel come from a
SimBrief flight plan (XML) unless given on the line, and the aircraft too
when --aircraft is not given, and the flight number, airports and date head
the sheet; the payload is the plan&apos;s, loaded as &apos;payload --ofp&apos; loads it
(when the plan gives its passengers; passengers and cargo given on the line
win, --target-zfw replaces it), and --block-from-plan takes the plan&apos;s block
fuel; the zero fuel weight is always the payload&apos;s. --simbrief USER
fetches the latest plan of that SimBrief user name or pilot ID instead. A
fuel plan that is not valid (a distance too short for the altitude, an
altitude above the performance tables, a trip fuel below zero), a zero fuel
weight below the aircraft&apos;s empty weight or block fuel the tanks cannot hold
is no load sheet: nothing is written and the reason is told.</source>
        <translation>Écrit le devis de masse d&apos;un vol dans un PDF d&apos;une page et en affiche les
lignes : la charge marchande telle que &apos;payload&apos; la donne (l&apos;aircraft.cfg de
l&apos;avion, modifié par les options données), sa masse sans carburant et son
centrage, le plan carburant que &apos;fuel&apos; calcule pour cette masse sans carburant,
les réservoirs, les masses avec leurs limites et la sous-charge, le centrage au
décollage et à l&apos;atterrissage, et le diagramme de centrage. Avec --ofp, la
distance, l&apos;altitude, le cost index et le carburant de roulage viennent d&apos;un
plan de vol SimBrief (XML) sauf s&apos;ils sont donnés sur la ligne, l&apos;avion aussi
quand --aircraft n&apos;est pas donné, et le numéro de vol, les aéroports et la date
sont en tête du devis ; la charge marchande est celle du plan, chargée comme
&apos;payload --ofp&apos; la charge (quand le plan donne ses passagers ; les passagers et
le fret donnés sur la ligne l&apos;emportent, --target-zfw la remplace), et
--block-from-plan prend le carburant bloc du plan ; la masse sans carburant est
toujours celle de la charge marchande. --simbrief USER récupère plutôt le
dernier plan de ce nom d&apos;utilisateur ou de cet identifiant pilote SimBrief. Un
plan carburant non valable (distance trop courte pour l&apos;altitude, altitude
au-dessus des tables de performances, carburant d&apos;étape négatif), une masse
sans carburant inférieure à la masse à vide de l&apos;avion ou un carburant bloc que
les réservoirs ne peuvent contenir ne donnent pas de devis de masse : rien
n&apos;est écrit et la raison est indiquée.</translation>
    </message>
    <message>
        <source>0 done, 1 the fuel plan is not valid, the PDF or a file it needs cannot be written or read, or the simulator folder is missing, 2 bad arguments, 3 not installed</source>
        <translation>0&#xa0;fait, 1&#xa0;le plan carburant n&apos;est pas valable, le PDF ou un fichier nécessaire ne peut être écrit ou lu, ou le dossier du simulateur est absent, 2&#xa0;arguments incorrects, 3&#xa0;non installé</translation>
    </message>
    <message>
        <source>--pdf FILE is required</source>
        <translation>--pdf FILE est obligatoire</translation>
    </message>
    <message>
        <source>No load sheet was written.</source>
        <translation>Aucun devis de masse n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>write the payload into the aircraft files</source>
        <translation>écrit la charge marchande dans les fichiers de l&apos;avion</translation>
    </message>
    <message>
        <source>load the passengers and cargo of a SimBrief flight plan (XML); the figures given win</source>
        <translation>charge les passagers et le fret d&apos;un plan de vol SimBrief (XML) ; les valeurs données l&apos;emportent</translation>
    </message>
    <message>
        <source>as --ofp, with the latest flight plan of this SimBrief user name or pilot ID (digits only), fetched (the service&apos;s address: $VOLARO_SIMBRIEF_URL, else https://www.simbrief.com)</source>
        <translation>comme --ofp, avec le dernier plan de vol de ce nom d&apos;utilisateur ou de cet identifiant pilote SimBrief (chiffres seulement), récupéré (adresse du service : $VOLARO_SIMBRIEF_URL, sinon https://www.simbrief.com)</translation>
    </message>
    <message>
        <source>Opens the aircraft&apos;s payload as the load manager does, applies the given
passenger counts (0 to the seats of the aircraft) and cargo percents (0 to
100), and prints every weight in the unit. With --save the payload is written
into the aircraft&apos;s aircraft.cfg files as OK does, as one save that one
&apos;configurator restore --save&apos; undoes.
With --target-zfw (kg, or lb with --unit lb) the passengers are seated
business class first, then economy, and both holds filled to one percent, so
that the zero fuel weight in kg comes as close to the target as whole
passengers and percents allow, never above it; of equal weights, the one
with more passengers. Pounds are turned into kg as the fuel planner does.
With --ofp the aircraft is loaded as the SimBrief flight plan (XML) says: its
passengers (&lt;weights&gt;&lt;pax_count&gt;) seated business class first, then both
holds at one percent so that the zero fuel weight comes closest to the
plan&apos;s (&lt;weights&gt;&lt;est_zfw&gt;) without going above it; the passengers, cargo
and zero fuel weight loaded are printed against the plan&apos;s. Passengers and
cargo given on the line replace the plan&apos;s; --target-zfw replaces the plan&apos;s
load. The plan must be for the --aircraft given, if any. --simbrief USER
fetches the latest plan of that SimBrief user name or pilot ID instead.</source>
        <translation>Ouvre la charge marchande de l&apos;avion comme le fait la fenêtre chargement,
applique les nombres de passagers donnés (de 0 aux sièges de l&apos;avion) et les
pourcentages de fret (de 0 à 100), et affiche chaque masse dans l&apos;unité. Avec
--save la charge marchande est écrite dans les fichiers aircraft.cfg de l&apos;avion
comme le fait OK, en un enregistrement qu&apos;un seul &apos;configurator restore --save&apos;
annule.
Avec --target-zfw (kg, ou lb avec --unit lb) les passagers sont placés en
classe affaires d&apos;abord, puis en économique, et les deux soutes remplies au
pour cent près, pour que la masse sans carburant en kg approche la cible autant
que le permettent des passagers et des pourcentages entiers, sans jamais la
dépasser ; à masses égales, celle qui a le plus de passagers. Les livres sont
converties en kg comme le fait la fenêtre carburant.
Avec --ofp l&apos;avion est chargé comme le dit le plan de vol SimBrief (XML) : ses
passagers (&lt;weights&gt;&lt;pax_count&gt;) placés en classe affaires d&apos;abord, puis les
deux soutes au pour cent près pour que la masse sans carburant approche au plus
près celle du plan (&lt;weights&gt;&lt;est_zfw&gt;) sans la dépasser ; les passagers, le
fret et la masse sans carburant chargés sont affichés face à ceux du plan. Les
passagers et le fret donnés sur la ligne remplacent ceux du plan ; --target-zfw
remplace le chargement du plan. Le plan doit être pour l&apos;--aircraft donné, s&apos;il
y en a un. --simbrief USER récupère plutôt le dernier plan de ce nom
d&apos;utilisateur ou de cet identifiant pilote SimBrief.</translation>
    </message>
    <message>
        <source>0 done, 1 a save failed, the simulator folder is missing, a file cannot be read or the flight plan cannot be used, 2 bad arguments, 3 not installed</source>
        <translation>0&#xa0;fait, 1&#xa0;un enregistrement a échoué, le dossier du simulateur est absent, un fichier ne peut être lu ou le plan de vol ne peut être utilisé, 2&#xa0;arguments incorrects, 3&#xa0;non installé</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was read; nothing was saved</source>
        <translation>%1 a été modifié par un autre programme après sa lecture ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>no aircraft file could be opened; nothing was saved</source>
        <translation>aucun fichier de l&apos;avion n&apos;a pu être ouvert ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <translation>impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>the seats of the %1</source>
        <translation>les sièges de l&apos;%1</translation>
    </message>
    <message>
        <source>percent of the hold</source>
        <translation>pourcentage de la soute</translation>
    </message>
    <message>
        <source>--aircraft needs a value</source>
        <translation>--aircraft attend une valeur</translation>
    </message>
    <message>
        <source>unknown aircraft &apos;%1&apos; (use %2)</source>
        <translation>avion inconnu &apos;%1&apos; (utilisez %2)</translation>
    </message>
    <message>
        <source>--unit must be kg or lb</source>
        <translation>--unit doit être kg ou lb</translation>
    </message>
    <message>
        <source>--target-zfw and --%1 cannot be used together</source>
        <translation>--target-zfw et --%1 ne peuvent être utilisés ensemble</translation>
    </message>
    <message>
        <source>--target-zfw needs a whole number</source>
        <translation>--target-zfw attend un nombre entier</translation>
    </message>
    <message>
        <source>--target-zfw must be from %1 to %2 %3 (what the %4 can weigh without fuel)</source>
        <translation>--target-zfw doit aller de %1 à %2 %3 (ce que l&apos;%4 peut peser sans carburant)</translation>
    </message>
    <message>
        <source>Sorry, this aircraft is not installed on your system</source>
        <translation>Désolé, cet avion n&apos;est pas installé sur votre système</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>impossible d&apos;utiliser %1 : %2</translation>
    </message>
    <message>
        <source>passengers in business class</source>
        <translation>passagers en classe affaires</translation>
    </message>
    <message>
        <source>passengers in economy class</source>
        <translation>passagers en classe économique</translation>
    </message>
    <message>
        <source>forward cargo, percent of the hold</source>
        <translation>soute avant, pourcentage de la soute</translation>
    </message>
    <message>
        <source>aft cargo, percent of the hold</source>
        <translation>soute arrière, pourcentage de la soute</translation>
    </message>
    <message>
        <source>instead of the four above: load to this zero fuel weight, in the unit, passengers first, then cargo, never above it</source>
        <translation>au lieu des quatre ci-dessus : charge jusqu&apos;à cette masse sans carburant, dans l&apos;unité, les passagers d&apos;abord, puis le fret, sans jamais la dépasser</translation>
    </message>
    <message>
        <source>the flight plan %1</source>
        <translation>le plan de vol %1</translation>
    </message>
    <message>
        <source>the latest flight plan of %1</source>
        <translation>le dernier plan de vol de %1</translation>
    </message>
    <message>
        <source>--ofp and --simbrief cannot be given together</source>
        <translation>--ofp et --simbrief ne peuvent être donnés ensemble</translation>
    </message>
    <message>
        <source>--ofp needs a file</source>
        <translation>--ofp attend un fichier</translation>
    </message>
    <message>
        <source>--simbrief needs a SimBrief user name or pilot ID</source>
        <translation>--simbrief attend un nom d&apos;utilisateur ou un identifiant pilote SimBrief</translation>
    </message>
    <message>
        <source>cannot use the flight plan %1: %2</source>
        <translation>impossible d&apos;utiliser le plan de vol %1 : %2</translation>
    </message>
    <message>
        <source>cannot fetch the latest flight plan of %1: %2</source>
        <translation>impossible de récupérer le dernier plan de vol de %1 : %2</translation>
    </message>
    <message>
        <source>cannot use the latest flight plan of %1: %2</source>
        <translation>impossible d&apos;utiliser le dernier plan de vol de %1 : %2</translation>
    </message>
    <message>
        <source>a flight plan in SimBrief&apos;s XML format</source>
        <translation>un plan de vol au format XML de SimBrief</translation>
    </message>
    <message>
        <source>the latest flight plan of this SimBrief user name or pilot ID (digits only), fetched (the service&apos;s address: $VOLARO_SIMBRIEF_URL, else https://www.simbrief.com)</source>
        <translation>le dernier plan de vol de ce nom d&apos;utilisateur ou de cet identifiant pilote SimBrief (chiffres seulement), récupéré (adresse du service : $VOLARO_SIMBRIEF_URL, sinon https://www.simbrief.com)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 or %2 %3</source>
        <translation>%1 ou %2 %3</translation>
    </message>
    <message>
        <source>CG limits</source>
        <translation>Limites centr.</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>: within</source>
        <translation> : dans les limites</translation>
    </message>
    <message>
        <source>: aft of it</source>
        <translation> : en arrière</translation>
    </message>
    <message>
        <source>: forward of it</source>
        <translation> : en avant</translation>
    </message>
    <message>
        <source>ZFW CG limits</source>
        <translation>Limites centr. ZFW</translation>
    </message>
    <message>
        <source>TOW CG limits</source>
        <translation>Limites centr. TOW</translation>
    </message>
    <message>
        <source>LW CG limits</source>
        <translation>Limites centr. LW</translation>
    </message>
    <message>
        <source>File CG limits</source>
        <translation>Limites fichier</translation>
    </message>
    <message>
        <source> (not used)</source>
        <translation> (non utilisées)</translation>
    </message>
    <message>
        <source>%1 fuel plan</source>
        <translation>Plan carburant %1</translation>
    </message>
    <message>
        <source>Zero Fuel Wt</source>
        <translation>Masse sans carb.</translation>
    </message>
    <message>
        <source>Trip Fuel</source>
        <translation>Carburant d&apos;étape</translation>
    </message>
    <message>
        <source>Route Reserve</source>
        <translation>Réserve de route</translation>
    </message>
    <message>
        <source>Taxi Fuel</source>
        <translation>Carburant de roulage</translation>
    </message>
    <message>
        <source>Final Fuel</source>
        <translation>Réserve finale</translation>
    </message>
    <message>
        <source>FOB</source>
        <translation>FOB</translation>
    </message>
    <message>
        <source> (from the plan)</source>
        <translation> (du plan)</translation>
    </message>
    <message>
        <source>LEFT / RIGHT</source>
        <translation>GAUCHE / DROIT</translation>
    </message>
    <message>
        <source> each</source>
        <translation> chacun</translation>
    </message>
    <message>
        <source>Outer L / R</source>
        <translation>Extérieur G / D</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRAL</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
    <message>
        <source>TOW</source>
        <translation>TOW</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>LW</translation>
    </message>
    <message>
        <source>Max TOW</source>
        <translation>TOW max</translation>
    </message>
    <message>
        <source>unknown (no aircraft.cfg to read)</source>
        <translation>inconnue (pas d&apos;aircraft.cfg à lire)</translation>
    </message>
    <message>
        <source>Max ZFW</source>
        <translation>ZFW max</translation>
    </message>
    <message>
        <source>Max LW</source>
        <translation>LW max</translation>
    </message>
    <message>
        <source>Underload</source>
        <translation>Sous-charge</translation>
    </message>
    <message>
        <source>%1 (%2 limited)%3</source>
        <translation>%1 (limite %2)%3</translation>
    </message>
    <message>
        <source>: an overload</source>
        <translation> : une surcharge</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non donnée</translation>
    </message>
    <message>
        <source>Plan ZFW</source>
        <translation>ZFW du plan</translation>
    </message>
    <message>
        <source>Plan Trip Fuel</source>
        <translation>Carburant d&apos;étape du plan</translation>
    </message>
    <message>
        <source>Plan FOB</source>
        <translation>FOB du plan</translation>
    </message>
    <message>
        <source>Plan TOW</source>
        <translation>TOW du plan</translation>
    </message>
    <message>
        <source>Plan LW</source>
        <translation>LW du plan</translation>
    </message>
    <message>
        <source>ZFW CG</source>
        <translation>Centrage ZFW</translation>
    </message>
    <message>
        <source>TOW CG</source>
        <translation>Centrage TOW</translation>
    </message>
    <message>
        <source>LW CG</source>
        <translation>Centrage LW</translation>
    </message>
    <message>
        <source>(no take-off and landing CG: %1)</source>
        <translation>(pas de centrage au décollage ni à l&apos;atterrissage : %1)</translation>
    </message>
    <message>
        <source>
Warning.
This fuel quantity may be too low for this trip.
(%1 %2 do not fit in the tanks)</source>
        <translation>
Attention.
Cette quantité de carburant est peut-être trop faible pour ce vol.
(%1 %2 ne tiennent pas dans les réservoirs)</translation>
    </message>
    <message>
        <source>Zero fuel weight %1 %2, from the payload saved in aircraft.cfg, which the flight plan loads</source>
        <translation>Masse sans carburant %1 %2, celle de la charge marchande enregistrée dans aircraft.cfg, que charge le plan de vol</translation>
    </message>
    <message>
        <source>Zero fuel weight %1 %2, from the payload saved in aircraft.cfg</source>
        <translation>Masse sans carburant %1 %2, celle de la charge marchande enregistrée dans aircraft.cfg</translation>
    </message>
    <message>
        <source>%1 payload (weights in %2)</source>
        <translation>Charge marchande %1 (masses en %2)</translation>
    </message>
    <message>
        <source>Business Class</source>
        <translation>Classe affaires</translation>
    </message>
    <message>
        <source>pax</source>
        <translation>pax</translation>
    </message>
    <message>
        <source>Economy Class</source>
        <translation>Classe éco</translation>
    </message>
    <message>
        <source>Forward Cargo</source>
        <translation>Soute avant</translation>
    </message>
    <message>
        <source>Aft Cargo</source>
        <translation>Soute arrière</translation>
    </message>
    <message>
        <source>Pax Weight</source>
        <translation>Masse passagers</translation>
    </message>
    <message>
        <source>Cargo Weight</source>
        <translation>Masse fret</translation>
    </message>
    <message>
        <source>Aircraft Weight</source>
        <translation>Masse avion</translation>
    </message>
    <message>
        <source>ZFW CG (% MAC)</source>
        <translation>Centrage ZFW (% MAC)</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>D&apos;après %1 :</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 à %2 %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>les vôtres</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s</source>
        <translation>constructeur</translation>
    </message>
    <message>
        <source>%1 limits</source>
        <translation>Limites %1</translation>
    </message>
    <message>
        <source>  forward</source>
        <translation>  avant</translation>
    </message>
    <message>
        <source>  aft</source>
        <translation>  arrière</translation>
    </message>
    <message>
        <source>  aft, take-off</source>
        <translation>  arr., décoll.</translation>
    </message>
    <message>
        <source>  aft, landing</source>
        <translation>  arr., atterr.</translation>
    </message>
    <message>
        <source>aircraft.cfg CG</source>
        <translation>Centr. aircraft.cfg</translation>
    </message>
    <message>
        <source>Weights from %1.</source>
        <translation>Masses : %1.</translation>
    </message>
    <message>
        <source>CG limits from %1.</source>
        <translation>Limites de centrage : %1.</translation>
    </message>
    <message>
        <source>No public document gives the limits not known at this file&apos;s weights: enter yours with --mzfw, --mlw, --cg-forward and --cg-aft.</source>
        <translation>Aucun document public ne donne les limites inconnues aux masses de ce fichier : entrez les vôtres avec --mzfw, --mlw, --cg-forward et --cg-aft.</translation>
    </message>
</context>
<context>
    <name>simbrief</name>
    <message>
        <source>SimBrief pilot ID %1</source>
        <translation>l&apos;ID pilote SimBrief %1</translation>
    </message>
    <message>
        <source>SimBrief user %1</source>
        <translation>l&apos;utilisateur SimBrief %1</translation>
    </message>
    <message>
        <source>no SimBrief user name or pilot ID was given</source>
        <translation>aucun nom d&apos;utilisateur ni ID pilote SimBrief n&apos;a été donné</translation>
    </message>
    <message>
        <source>the service address %1 is no http or https address (%2)</source>
        <translation>l&apos;adresse du service %1 n&apos;est pas une adresse http ou https (%2)</translation>
    </message>
    <message>
        <source>the SimBrief service answered: %1</source>
        <translation>le service SimBrief a répondu : %1</translation>
    </message>
    <message>
        <source>the SimBrief service answered with HTTP status %1</source>
        <translation>le service SimBrief a répondu avec le code HTTP %1</translation>
    </message>
    <message>
        <source>the SimBrief service answered with HTTP status %1 (%2)</source>
        <translation>le service SimBrief a répondu avec le code HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 was not found (no network, or its name cannot be resolved)</source>
        <translation>le serveur %1 est introuvable (pas de réseau, ou son nom ne peut pas être résolu)</translation>
    </message>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>le serveur %1 a refusé la connexion</translation>
    </message>
    <message>
        <source>the server %1 closed the connection before it answered</source>
        <translation>le serveur %1 a fermé la connexion avant de répondre</translation>
    </message>
    <message>
        <source>no secure connection to %1 could be made (%2)</source>
        <translation>aucune connexion sécurisée avec %1 n&apos;a pu être établie (%2)</translation>
    </message>
    <message>
        <source>the proxy of this system did not reach %1 (%2)</source>
        <translation>le proxy de ce système n&apos;a pas atteint %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 cannot be reached (%2)</source>
        <translation>le serveur %1 est injoignable (%2)</translation>
    </message>
    <message>
        <source>the fetch was cancelled</source>
        <translation>le téléchargement a été annulé</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2</source>
        <translation>le serveur %1 n&apos;a pas répondu en %2</translation>
    </message>
    <message>
        <source>the answer of %1 is larger than %2 MB, which no flight plan is</source>
        <translation>la réponse de %1 dépasse %2 Mo, ce qu&apos;aucun plan de vol ne fait</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Another program has changed this file since the window opened:
</source>
        <translation>Un autre programme a modifié ce fichier depuis l&apos;ouverture de la fenêtre :
</translation>
    </message>
    <message>
        <source>Another program has changed these files since the window opened:
</source>
        <translation>Un autre programme a modifié ces fichiers depuis l&apos;ouverture de la fenêtre :
</translation>
    </message>
    <message>
        <source>

Overwrite: save your settings over that change.
Cancel: keep the file as it is now and go back to the window.</source>
        <translation>

Écraser : enregistrer vos réglages par-dessus cette modification.
Annuler : garder le fichier tel qu&apos;il est et revenir à la fenêtre.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The %1 could not be saved in the file
%2
(%3).
That file has been left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1 dans le fichier
%2
(%3).
Ce fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
</TS>
