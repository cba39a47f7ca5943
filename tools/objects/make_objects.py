"""Writes the gray-box interactive-object templates and their clip libraries.

Every template root carries InteractableObjects (kind), a ClipPlayer on its own library
"objects/<Kind>" and, for doors, an OcclusionPortal. Lockable kinds have their four lock models
as children 0..3 (blue key, red key, green key, padlock for the tools), each named "Lock" with an
"UnlockBlue" clip. The collider the player looks at is named after the state the object starts
in; clips only animate "Hinge*" and "Fx*" children, so renaming that collider is safe.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from states import states  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
ALL_STATES = set(states())

BROWN, WOOD, WHITE, GRAY, DARK, STEEL = '#8d6e63', '#a1887f', '#eceff1', '#90a4ae', '#263238', '#b0bec5'
ACCENT = '#f1c40f'  # handles: every operable part has a yellow grip
DOT = {'color': '#00e676', 'emissive': '#00e676'}  # the emissive marker of an interactive object


def mesh(name, pos, scale, color, shape='Box', emissive=None, active=None, rot=None):
    """A unit shape scaled to `scale` metres (the unit cylinder is 2 m tall)."""
    if shape == 'Cylinder':
        scale = [scale[0], scale[1] / 2, scale[2]]
    m = {'color': color}
    if emissive:
        m['emissive'] = emissive
    o = {'name': name, 'position': pos, 'scale': scale,
         'components': [{'type': 'MeshRenderer', 'shape': shape, 'material': m}]}
    if rot:
        o['rotation'] = rot
    if active is not None:
        o['active'] = active
    return o


def node(name, pos=(0, 0, 0), children=(), components=(), active=None, rot=None):
    o = {'name': name, 'position': list(pos)}
    if rot:
        o['rotation'] = list(rot)
    if components:
        o['components'] = list(components)
    if children:
        o['children'] = list(children)
    if active is not None:
        o['active'] = active
    return o


def target(state, pos, size, children=()):
    """The collider the player looks at, named after the starting state."""
    return node(state, pos, children, [{'type': 'BoxCollider', 'size': list(size)}])


def dot(pos):
    return mesh('Dot', list(pos), [0.05, 0.05, 0.05], DOT['color'], 'Sphere', DOT['emissive'])


def handle(pos, scale=(0.03, 0.12, 0.03)):
    return mesh('Handle', list(pos), list(scale), ACCENT)


LOCK_COLOURS = ['#2980ff', '#e53935', '#43a047', '#9e9e9e']  # blue key, red key, green key, tools


def locks(pos):
    out = []
    for colour in LOCK_COLOURS:
        lock = node('Lock', pos, [mesh('Body', [0, 0, 0], [0.08, 0.1, 0.04], colour),
                                  mesh('Shackle', [0, 0.07, 0], [0.05, 0.05, 0.02], STEEL)],
                    [{'type': 'ClipPlayer', 'library': 'objects/Lock', 'playAutomatically': False}], active=False)
        out.append(lock)
    return out


# --- clip helpers ---------------------------------------------------------------------------
def track(path, prop, a, b, t=1.0):
    return {'path': path, 'property': prop, 'keys': [[0, a], [t, b]]}


def rot(path, a, b, t=1.0):
    return track(path, 'localRotation', list(a), list(b), t)


def move(path, a, b, t=0.6):
    return track(path, 'localPosition', list(a), list(b), t)


def active(path, on, t=0.2):
    return {'path': path, 'property': 'active', 'keys': [[0, on], [t, on]]}


def clip(name, tracks, length=None, wrap='Once'):
    assert name in ALL_STATES or name in EXTRA_CLIPS, name
    c = {'name': name, 'wrap': wrap, 'tracks': tracks}
    if length:
        c['length'] = length
    return c


EXTRA_CLIPS = {'OpenBasementTutorial', 'CloseBasementTutorial', 'UnlockBlue', 'VendingMachine'}


def toggles(on_state, off_state, fx='Fx', loop_on=False):
    """A part shown while on: the on clip shows it, the off clip hides it."""
    return [clip(on_state, [active(fx, True)], 0.3, 'ClampForever' if loop_on else 'Once'),
            clip(off_state, [active(fx, False)], 0.3)]


def nudge(state, path='Hinge', offset=(0, 0, 0.15), t=0.6):
    """A one-way push of a movable part (books, jars, props)."""
    return clip(state, [move(path, (0, 0, 0), offset, t)])


def pair_move(fwd, back, path='Hinge', offset=(0, 0, 0.2), t=0.6):
    return [clip(fwd, [move(path, (0, 0, 0), offset, t)]), clip(back, [move(path, offset, (0, 0, 0), t)])]


def pair_rot(fwd, back, path='Hinge', angle=(0, -90, 0), t=1.0):
    return [clip(fwd, [rot(path, (0, 0, 0), angle, t)]), clip(back, [rot(path, angle, (0, 0, 0), t)])]


# --- kinds ----------------------------------------------------------------------------------
KINDS = {}


def kind(name, start, body, clips, lockable=False, portal=False, root_extra=(), lock_pos=(0, 1.0, 0.06)):
    KINDS[name] = dict(start=start, body=body, clips=clips, lockable=lockable, portal=portal,
                       root_extra=list(root_extra), lock_pos=lock_pos)


def door_leaf(state, width, side=1):
    """A leaf hanging from its hinge at x = 0, spanning toward +x (side 1) or -x (side -1)."""
    cx = side * width / 2
    return target(state, (cx, 1.05, 0), (width, 2.1, 0.05), [
        mesh('Panel', [0, 0, 0], [width, 2.1, 0.05], BROWN),
        handle((side * (width / 2 - 0.08), 0, 0.05)), handle((side * (width / 2 - 0.08), 0, -0.05)),
        dot((side * (width / 2 - 0.08), 0.12, 0.05))])


def door_clips(prefix, paths, signs, sep='_'):
    out = []
    for which, angle in (('Inside', -90), ('Outside', 90)):
        opened = [rot(p, (0, 0, 0), (0, s * angle, 0)) for p, s in zip(paths, signs)]
        closed = [rot(p, (0, s * angle, 0), (0, 0, 0)) for p, s in zip(paths, signs)]
        out += [clip(f'{prefix}{sep}Open{which}', opened, 1.0), clip(f'{prefix}{sep}Close{which}', closed, 1.0)]
    return out


kind('SingleDoor', 'SingleDoor_OpenInside',
     [node('Hinge', (-0.45, 0, 0), [door_leaf('SingleDoor_OpenInside', 0.9)])],
     door_clips('SingleDoor', ['Hinge'], [1]), lockable=True, portal=True, lock_pos=(0.35, 1.05, 0.08))
kind('DoubleDoor', 'DoubleDoor_OpenInside',
     [node('HingeL', (-0.7, 0, 0), [door_leaf('DoubleDoor_OpenInside', 0.7)]),
      node('HingeR', (0.7, 0, 0), [door_leaf('DoubleDoor_OpenInside', 0.7, -1)])],
     door_clips('DoubleDoor', ['HingeL', 'HingeR'], [1, -1]), lockable=True, portal=True, lock_pos=(0, 1.05, 0.08))


def cabinet(state, w=0.6, h=0.25, d=0.5):
    return [mesh('Body', [0, h / 2, -d / 2], [w, h, d], WOOD),
            node('Hinge', (0, 0, 0), [target(state, (0, h / 2, 0.01), (w * 0.95, h * 0.9, 0.04), [
                mesh('Front', [0, 0, 0], [w * 0.95, h * 0.9, 0.03], BROWN), handle((0, 0, 0.03), (0.16, 0.03, 0.03)),
                dot((0.2, 0, 0.03))])])]


drawer_clips = []
for n in range(1, 8):
    drawer_clips += pair_move(f'DrawerOpen{n}', f'DrawerClose{n}', offset=(0, 0, 0.35), t=0.5)
kind('Drawer', 'DrawerOpen1', cabinet('DrawerOpen1'), drawer_clips, lockable=True, lock_pos=(0, 0.125, 0.06))


def sash(state, width, height, side=1, y=1.4):
    return target(state, (side * width / 2, 0, 0), (width, height, 0.04), [
        mesh('Glass', [0, 0, 0], [width, height, 0.02], '#b3e5fc'),
        mesh('Frame', [0, -height / 2, 0], [width, 0.05, 0.05], WHITE), handle((side * (width / 2 - 0.06), 0, 0.04)),
        dot((side * (width / 2 - 0.06), 0.1, 0.04))])


kind('Window', 'WindowOpenInside', [node('Hinge', (-0.4, 1.4, 0), [sash('WindowOpenInside', 0.8, 1.0)])],
     door_clips('Window', ['Hinge'], [1], sep=''))
kind('BigWindow', 'BigWindowOpenLeft',
     [node('HingeL', (-0.9, 1.4, 0), [sash('BigWindowOpenLeft', 0.9, 1.4)]),
      node('HingeR', (0.9, 1.4, 0), [sash('BigWindowOpenRight', 0.9, 1.4, -1)])],
     pair_rot('BigWindowOpenLeft', 'BigWindowCloseLeft', 'HingeL', (0, -80, 0))
     + pair_rot('BigWindowOpenRight', 'BigWindowCloseRight', 'HingeR', (0, 80, 0)))


def appliance(state, size, color, fx, door=None, extra=()):
    """A static body with its looked-at collider and an effect part `Fx` that the clips toggle."""
    w, h, d = size
    parts = [target(state, (0, h / 2, 0), size, [mesh('Body', [0, 0, 0], list(size), color),
                                                  dot((w / 2 - 0.05, h / 2 - 0.05, d / 2 + 0.01))])]
    parts += list(extra)
    if fx:
        parts.append(fx)
    if door:
        parts.append(door)
    return parts


def fx(pos, scale, color, shape='Box', name='Fx', on=False):
    return mesh(name, list(pos), list(scale), color, shape, color, active=on)


kind('TV', 'TvOn', appliance('TvOn', (1.2, 0.7, 0.08), DARK, fx((0, 0.35, 0.05), (1.1, 0.6, 0.01), '#4fc3f7')),
     toggles('TvOn', 'TvClose'))
kind('Screen', 'Screen_turn_on',
     appliance('Screen_turn_on', (0.6, 0.4, 0.05), DARK, fx((0, 0.2, 0.03), (0.55, 0.35, 0.01), '#80deea')),
     toggles('Screen_turn_on', 'Screen_turn_off'))
kind('CoffeeMachine', 'CoffeeMachineOn',
     appliance('CoffeeMachineOn', (0.3, 0.4, 0.3), '#6d4c41', fx((0, 0.1, 0.16), (0.06, 0.06, 0.02), '#ff7043')),
     toggles('CoffeeMachineOn', 'CoffeeMachineOff'))
kind('BathRoom', 'BathtabOn', appliance('BathtabOn', (0.2, 0.15, 0.1), STEEL,
                                        fx((0, -0.2, 0.3), (0.05, 0.4, 0.05), '#4fc3f7', 'Cylinder')),
     toggles('BathtabOn', 'BathtabOff') + [clip('BathtabHot', [active('Fx', True)], 0.3)])
kind('Lamp', 'LampLightOn', appliance('LampLightOn', (0.3, 1.2, 0.3), '#795548',
                                      fx((0, 1.35, 0), (0.35, 0.3, 0.35), '#fff59d', 'Sphere')),
     toggles('LampLightOn', 'LampLightOff'))
kind('CamMachine', 'CamMachineOn', appliance('CamMachineOn', (0.4, 0.4, 0.4), GRAY,
                                             fx((0, 0.45, 0.21), (0.1, 0.1, 0.02), '#ef5350', 'Sphere')),
     toggles('CamMachineOn', 'CamMachineOff'))
kind('Microwave', 'MicrowaveOn', appliance('MicrowaveOn', (0.5, 0.3, 0.35), WHITE,
                                           fx((0, 0.15, 0.18), (0.3, 0.2, 0.01), '#ffcc80')),
     [clip('MicrowaveOn', [active('Fx', True)], 3.0), ])
kind('MicrowaveDoor', 'MicrowaveOpen',
     [mesh('Body', [0, 0.15, -0.17], [0.5, 0.3, 0.35], WHITE),
      node('Hinge', (-0.25, 0.15, 0.01), [target('MicrowaveOpen', (0.17, 0, 0), (0.34, 0.26, 0.03), [
          mesh('Door', [0, 0, 0], [0.34, 0.26, 0.02], DARK), handle((0.14, 0, 0.02)), dot((0.14, 0.1, 0.02))])])],
     pair_rot('MicrowaveOpen', 'MicrowaveClose', angle=(0, -100, 0), t=0.6))
kind('Faucet', 'FaucetOn', appliance('FaucetOn', (0.08, 0.25, 0.2), STEEL,
                                     fx((0, 0.05, 0.12), (0.03, 0.2, 0.03), '#4fc3f7', 'Cylinder')),
     toggles('FaucetOn', 'FaucetOff'))
kind('Fridge', 'FridgeOpen',
     [mesh('Body', [0, 0.9, -0.35], [0.7, 1.8, 0.7], WHITE),
      node('Hinge', (-0.35, 0, 0.01), [target('FridgeOpen', (0.35, 0.9, 0), (0.7, 1.8, 0.04), [
          mesh('Door', [0, 0, 0], [0.7, 1.8, 0.04], '#f5f5f5'), handle((0.28, 0.2, 0.04), (0.03, 0.4, 0.03)),
          dot((0.28, 0.5, 0.04))])])],
     pair_rot('FridgeOpen', 'FridgeClose', angle=(0, -100, 0)))
kind('Fan', 'FanOn',
     [target('FanOn', (0, 0.7, 0), (0.5, 1.4, 0.3), [mesh('Stand', [0, 0, 0], [0.06, 1.4, 0.06], GRAY),
                                                      dot((0, 0.3, 0.05))]),
      node('HingeBlades', (0, 1.45, 0.1), [mesh('BladeA', [0, 0, 0], [0.6, 0.08, 0.01], '#42a5f5'),
                                           mesh('BladeB', [0, 0, 0], [0.08, 0.6, 0.01], '#42a5f5')])],
     [clip('FanOn', [track('HingeBlades', 'localEulerAngles', [0, 0, 0], [0, 0, 360], 0.5)], 0.5, 'Loop'),
      clip('FanOff', [track('HingeBlades', 'localEulerAngles', [0, 0, 0], [0, 0, 90], 1.0)], 1.0)])
kind('Stove', 'StoveOn', appliance('StoveOn', (0.6, 0.9, 0.6), '#eeeeee',
                                   fx((0, 0.93, 0), (0.2, 0.05, 0.2), '#ff5722', 'Cylinder')),
     toggles('StoveOn', 'StoveOff'))
kind('BasinTab', 'BasinTabOn1', appliance('BasinTabOn1', (0.08, 0.25, 0.2), STEEL,
                                          fx((0, 0.05, 0.12), (0.03, 0.2, 0.03), '#4fc3f7', 'Cylinder')),
     toggles('BasinTabOn1', 'BasinTabOff1') + toggles('BasinTabOn2', 'BasinTabOff2'))
kind('Holograph', 'HolographOn', appliance('HolographOn', (0.5, 0.1, 0.5), DARK,
                                           fx((0, 0.6, 0), (0.3, 0.8, 0.3), '#18ffff', 'Cylinder')),
     toggles('HolographOn', 'HolographOff'))
kind('ShowerTap', 'BathtabHot', appliance('BathtabHot', (0.12, 0.12, 0.08), '#e53935',
                                          fx((0, -0.3, 0.3), (0.05, 0.5, 0.05), '#ffab91', 'Cylinder')),
     [clip('BathtabHot', [active('Fx', True)], 0.3, 'ClampForever')])
kind('Geyser', 'GeyserHot', appliance('GeyserHot', (0.4, 0.6, 0.3), WHITE,
                                      fx((0, 0.45, 0.16), (0.06, 0.06, 0.02), '#ff1744', 'Sphere')),
     [clip('GeyserHot', [active('Fx', True)], 0.3, 'ClampForever')])
kind('DrawingBoard', 'DrawingBoardTurnOn', appliance('DrawingBoardTurnOn', (1.2, 0.9, 0.05), WHITE,
                                                     fx((0, 0.45, 0.03), (1.0, 0.7, 0.01), '#c5e1a5')),
     [clip('DrawingBoardTurnOn', [active('Fx', True)], 0.3, 'ClampForever')])
kind('Circuit', 'CircuitOff', appliance('CircuitOff', (0.4, 0.5, 0.12), GRAY,
                                        fx((0, 0.35, 0.07), (0.05, 0.05, 0.02), '#76ff03', 'Sphere', on=True)),
     [clip('CircuitOff', [active('Fx', False)], 0.3), clip('Screen_turn_off', [active('Fx', False)], 0.3)])
kind('CircuitEnv', 'CircuitOffEnv', appliance('CircuitOffEnv', (0.4, 0.5, 0.12), GRAY,
                                              fx((0, 0.35, 0.07), (0.05, 0.05, 0.02), '#76ff03', 'Sphere', on=True)),
     [clip('CircuitOffEnv', [active('Fx', False)], 0.3)])
kind('Bonnet', 'BonnetOpening',
     [node('Hinge', (0, 0.9, -0.6), [target('BonnetOpening', (0, 0, 0.6), (1.4, 0.05, 1.2), [
         mesh('Hood', [0, 0, 0], [1.4, 0.04, 1.2], '#c62828'), dot((0, 0.03, 0.55))])])],
     pair_rot('BonnetOpening', 'BonnetClosing', angle=(-50, 0, 0), t=1.2))
kind('CodePage', 'CodeRead', appliance('CodeRead', (0.21, 0.3, 0.01), WHITE,
                                       fx((0, 0.15, 0.01), (0.18, 0.05, 0.005), '#000000')),
     [clip('CodeRead', [active('Fx', True)], 0.3), clip('CodeChange', [active('Fx', False)], 0.3)])
kind('RotateMachine', 'RotateMachineOn',
     [target('RotateMachineOn', (0, 0.4, 0), (0.5, 0.8, 0.5), [mesh('Base', [0, 0, 0], [0.5, 0.8, 0.5], GRAY),
                                                              dot((0.2, 0.3, 0.26))]),
      node('HingeRotor', (0, 0.85, 0), [mesh('Rotor', [0, 0, 0], [0.6, 0.05, 0.1], '#ffa000')])],
     [clip('RotateMachineOn', [track('HingeRotor', 'localEulerAngles', [0, 0, 0], [0, 360, 0], 1.0)], 1.0, 'Loop'),
      clip('RotateMachineOff', [track('HingeRotor', 'localEulerAngles', [0, 0, 0], [0, 45, 0], 0.5)], 0.5)])


def bottle(state, colour):
    return [node('Hinge', (0, 0, 0), [target(state, (0, 0.12, 0), (0.1, 0.25, 0.1), [
        mesh('Bottle', [0, 0, 0], [0.08, 0.22, 0.08], colour, 'Cylinder', colour), dot((0, 0.14, 0))])])]


kind('EnergyDrink', 'EnergyDrink', bottle('EnergyDrink', '#ffd600'),
     [clip('EnergyDrink', [track('Hinge', 'localScale', [1, 1, 1], [0, 0, 0], 0.3), active('Hinge', False, 0.3)], 0.3)])
kind('HintCollect', 'HintCollect', bottle('HintCollect', '#7c4dff'),
     [clip('HintCollect', [track('Hinge', 'localScale', [1, 1, 1], [0, 0, 0], 0.3), active('Hinge', False, 0.3)], 0.3)])
kind('Basement', 'OpenBasement',
     [mesh('Rim', [0, 0.2, 0], [1.6, 0.4, 1.6], '#b0bec5', 'Cylinder'),
      node('Hinge', (0, 0.42, 0), [target('OpenBasement', (0, 0, 0), (1.4, 0.08, 1.4), [
          mesh('Cover', [0, 0, 0], [1.4, 0.06, 1.4], '#4fc3f7', 'Cylinder'), dot((0, 0.05, 0))])])],
     [clip('OpenBasement', [move('Hinge', (0, 0.42, 0), (1.5, 0.42, 0), 1.5)], 1.5),
      clip('OpenBasementTutorial', [move('Hinge', (0, 0.42, 0), (1.5, 0.42, 0), 1.5)], 1.5),
      clip('CloseBasementTutorial', [move('Hinge', (1.5, 0.42, 0), (0, 0.42, 0), 1.5)], 1.5)])


def prop(state, size, colour, shape='Box'):
    """A small movable prop: the part the clips move is the looked-at object's parent `Hinge`."""
    return [node('Hinge', (0, 0, 0), [target(state, (0, size[1] / 2, 0), size, [
        mesh('Body', [0, 0, 0], list(size), colour, shape), dot((0, size[1] / 2 + 0.02, 0))])])]


def drop(state, t=0.6):
    return clip(state, [move('Hinge', (0, 0, 0), (0, 0, 0.25), t / 2), rot('Hinge', (0, 0, 0), (90, 0, 0), t)], t)


kind('Mug', 'MugDrop', prop('MugDrop', (0.08, 0.1, 0.08), '#ef5350', 'Cylinder'), [drop('MugDrop'), drop('MugDrop1')])
kind('Glass', 'GlassPickUp', prop('GlassPickUp', (0.12, 0.02, 0.12), '#b3e5fc', 'Cylinder'),
     [clip('GlassPickUp', [move('Hinge', (0, 0, 0), (0, 0.1, 0), 0.4)], 0.4)])
kind('File', 'FileMove', prop('FileMove', (0.25, 0.03, 0.32), '#1e88e5'), [nudge('FileMove', offset=(0.2, 0, 0))])
checker_clips = []
for k in range(1, 15):
    checker_clips += pair_move(f'Checker{k}MoveForward', f'Checker{k}MoveBack', offset=(0, 0, 0.05), t=0.4)
kind('Checker', 'Checker1MoveForward', prop('Checker1MoveForward', (0.04, 0.015, 0.04), '#d32f2f', 'Cylinder'),
     checker_clips)
kind('Radio', 'RadioOn', appliance('RadioOn', (0.3, 0.18, 0.1), '#5d4037',
                                   fx((0.08, 0.09, 0.06), (0.04, 0.04, 0.01), '#ffeb3b', 'Sphere')),
     toggles('RadioOn', 'RadioOff', loop_on=True))
kind('Role', 'RoleScrollDown',
     [mesh('Roll', [0, 1.6, 0], [0.06, 0.8, 0.06], '#6d4c41', 'Cylinder', rot=[0, 0, 90]),
      node('Hinge', (0, 1.6, 0.04), [target('RoleScrollDown', (0, -0.3, 0), (0.7, 0.6, 0.01), [
          mesh('Paper', [0, 0, 0], [0.7, 0.6, 0.005], '#fff8e1'), dot((0.3, -0.25, 0.01))])])],
     [clip('RoleScrollDown', [track('Hinge', 'localScale', [1, 0.1, 1], [1, 1, 1], 0.8)], 0.8),
      clip('RoleScrollBack', [track('Hinge', 'localScale', [1, 1, 1], [1, 0.1, 1], 0.8)], 0.8)])
kind('Hanger', 'Hanger1Move', prop('Hanger1Move', (0.4, 0.05, 0.05), STEEL),
     [nudge('Hanger1Move', offset=(0.15, 0, 0)), nudge('Hanger2Move', offset=(0.15, 0, 0)),
      drop('Hanger3Drop'), clip('Hanger3Move', [rot('Hinge', (90, 0, 0), (0, 0, 0), 0.6)], 0.6)])
kind('Bin', 'Bin1Move', prop('Bin1Move', (0.3, 0.4, 0.3), '#607d8b', 'Cylinder'),
     [nudge('Bin1Move'), ] + pair_move('Bin2Move', 'Bin2MoveBack', offset=(0, 0, 0.25)))
book_states = [s for s in states() if s.startswith('Books')]
book_clips = []
for s in book_states:
    if s == 'Books8MoveBack':
        book_clips.append(clip(s, [move('Hinge', (0, 0, 0.15), (0, 0, 0), 0.5)], 0.5))
    elif s == 'Books5Move':
        book_clips.append(clip(s, [track('Hinge', 'localEulerAngles', [0, 0, 0], [0, 360, 0], 0.8)], 0.8))
    else:
        book_clips.append(nudge(s, t=0.5))
kind('RedBooks', 'Books2Move', prop('Books2Move', (0.05, 0.25, 0.18), '#c62828'), book_clips)
kind('PageBook', 'BookPage1Move', prop('BookPage1Move', (0.2, 0.005, 0.28), '#fffde7'),
     [drop('BookPage1Move'), drop('BookPage4Move')])
kind('Cooker', 'CookerCoverMove', prop('CookerCoverMove', (0.25, 0.03, 0.25), STEEL, 'Cylinder'),
     [clip('CookerCoverMove', [move('Hinge', (0, 0, 0), (0, 0.05, 0.2), 0.5)], 0.5)])
kind('LiftBell', 'LiftBellDown1', appliance('LiftBellDown1', (0.12, 0.2, 0.04), GRAY,
                                            fx((0, 0.1, 0.03), (0.06, 0.06, 0.02), '#2979ff', 'Sphere')),
     [clip('LiftBellDown1', [active('Fx', True)], 0.5), clip('LiftBellDown2', [active('Fx', True)], 0.5)])
kind('Elevator', 'ElevatorDoorOpen',
     [mesh('Frame', [0, 2.25, 0], [1.4, 0.1, 0.1], STEEL),
      node('HingeL', (-0.3, 0, 0), [target('ElevatorDoorOpen', (0, 1.1, 0), (0.6, 2.2, 0.05), [
          mesh('Panel', [0, 0, 0], [0.6, 2.2, 0.04], STEEL), dot((0.25, 0, 0.03))])]),
      node('HingeR', (0.3, 0, 0), [mesh('Panel', [0, 1.1, 0], [0.6, 2.2, 0.04], STEEL)])],
     [clip('ElevatorDoorOpen', [move('HingeL', (-0.3, 0, 0), (-0.85, 0, 0), 1.0),
                                move('HingeR', (0.3, 0, 0), (0.85, 0, 0), 1.0)], 1.0)]
     + [clip(s, [move('HingeL', (-0.85, 0, 0), (-0.3, 0, 0), 1.0), move('HingeR', (0.85, 0, 0), (0.3, 0, 0), 1.0)], 1.0)
        for s in ('ElevatorDoorClose', 'ElevatorDoorCloseBasement')])
jar_clips = []
for k in range(1, 5):
    jar_clips += [clip(f'Jar{k}LidMove', [move('Hinge', (0, 0.2, 0), (0.12, 0.2, 0), 0.5)], 0.5),
                  clip(f'Jar{k}LidMoveBack', [move('Hinge', (0.12, 0.2, 0), (0, 0.2, 0), 0.5)], 0.5)]
kind('Jar', 'Jar1LidMove',
     [mesh('Glass', [0, 0.1, 0], [0.14, 0.2, 0.14], '#b2ebf2', 'Cylinder'),
      node('Hinge', (0, 0.2, 0), [target('Jar1LidMove', (0, 0.01, 0), (0.16, 0.03, 0.16), [
          mesh('Lid', [0, 0, 0], [0.16, 0.02, 0.16], ACCENT, 'Cylinder'), dot((0, 0.02, 0))])])], jar_clips)
kind('Lab', 'LabSphereBubbles', prop('LabSphereBubbles', (0.2, 0.2, 0.2), '#b388ff', 'Sphere'),
     [clip('LabSphereBubbles', [track('Hinge', 'localScale', [1, 1, 1], [1.1, 1.1, 1.1], 0.5)], 0.5)]
     + [nudge(s, offset=(0.1, 0, 0)) for s in ('LabCircleMove', 'LabCircle1Move', 'LabCircle2Move')])
kind('Vas', 'VasMove', prop('VasMove', (0.15, 0.35, 0.15), '#ab47bc', 'Cylinder'),
     [clip(s, [rot('Hinge', (0, 0, 0), (0, 0, 12), 0.3)], 0.3) for s in ('VasMove', 'Vas2Move')])
kind('BrownChair', 'ChairMove', prop('ChairMove', (0.45, 0.9, 0.45), '#6d4c41'),
     pair_move('ChairMove', 'ChairMoveBack', offset=(0, 0, 0.5)))
kind('FramePicture', 'PictureMove', prop('PictureMove', (0.5, 0.4, 0.03), '#ffb300'),
     [clip(s, [rot('Hinge', (0, 0, 0), (0, 0, 15), 0.4)], 0.4) for s in ('PictureMove', 'Picture1Move')])
kind('SwitchBoard', 'KitchenBulbOn', appliance('KitchenBulbOn', (0.1, 0.12, 0.03), WHITE,
                                               fx((0, 0.9, 0.3), (0.12, 0.12, 0.12), '#fff59d', 'Sphere')),
     toggles('KitchenBulbOn', 'KitchenBulbOff'))
kind('SkullFace', 'SkullMove', prop('SkullMove', (0.2, 0.25, 0.2), '#eeeeee', 'Sphere'),
     [clip('SkullMove', [rot('Hinge', (0, 0, 0), (0, 30, 0), 0.4)], 0.4)]
     + [clip('FaceMove', [rot('Hinge', (0, 0, 0), (0, 90, 0), 0.6)], 0.6),
        clip('FaceMoveBack', [rot('Hinge', (0, 90, 0), (0, 0, 0), 0.6)], 0.6)])
kind('BrokenTable', 'TableMove', prop('TableMove', (0.9, 0.75, 0.6), '#8d6e63'),
     [clip('TableMove', [rot('Hinge', (0, 0, 0), (0, 0, 20), 0.8)], 0.8)])
kind('BlueBook', 'BlueBookRackOpen',
     [node('Hinge', (-0.5, 0, 0), [target('BlueBookRackOpen', (0.5, 1.0, 0), (1.0, 2.0, 0.3), [
         mesh('Rack', [0, 0, 0], [1.0, 2.0, 0.3], '#5d4037'), mesh('Book', [0.3, 0.2, 0.16], [0.05, 0.25, 0.02], '#1565c0'),
         dot((0.3, 0.4, 0.16))])])],
     [clip('BlueBookRackOpen', [rot('Hinge', (0, 0, 0), (0, -80, 0), 1.5)], 1.5),
      clip('BlueBookRackClose', [rot('Hinge', (0, -80, 0), (0, 0, 0), 1.5)], 1.5)], portal=True)
kind('BasementLight', 'MoveableLight', appliance('MoveableLight', (0.15, 0.3, 0.15), GRAY,
                                                 fx((0, 0.35, 0), (0.2, 0.2, 0.2), '#fff59d', 'Sphere', on=True)),
     [clip('MoveableLight', [rot('Fx', (0, 0, 0), (0, 90, 0), 0.6)], 0.6)])
kind('Pin', 'Pin', prop('Pin', (0.02, 0.06, 0.02), '#e0e0e0', 'Cylinder'), [nudge('Pin', offset=(0, 0.05, 0))])
kind('Salt', 'Salt', prop('Salt', (0.06, 0.12, 0.06), WHITE, 'Cylinder'), [nudge('Salt', offset=(0, 0.05, 0))])
kind('BoxBasement', 'BoxMove', prop('BoxMove', (0.6, 0.6, 0.6), '#a1887f'), [nudge('BoxMove', offset=(0, 0, 0.6), t=1.0)])
kind('GlassBroken', 'GlassBroken', appliance('GlassBroken', (0.8, 1.0, 0.02), '#b3e5fc',
                                             fx((0, 0.5, 0.02), (0.8, 1.0, 0.01), '#ffffff', name='Fx')),
     [clip('GlassBroken', [active('Fx', True), track('Fx', 'localScale', [0.8, 1.0, 0.01], [0.8, 0.1, 0.01], 0.5)], 0.5)])


def dispenser(state, colour):
    return appliance(state, (0.4, 0.6, 0.3), colour, fx((0, 0.45, 0.16), (0.12, 0.12, 0.02), '#ffffff', 'Sphere'))


def press(state):
    return clip(state, [active('Fx', True), track('Fx', 'localScale', [0.12, 0.12, 0.02], [0.16, 0.16, 0.02], 0.3),
                        active('Fx', False, 0.6)], 0.6)


kind('SpeedBooster', 'SpeedBooster', dispenser('SpeedBooster', '#00b0ff'), [press('SpeedBooster')])
kind('SleepPortion', 'SleepPortion', dispenser('SleepPortion', '#7e57c2'), [press('SleepPortion')])
kind('EnergyUnlimited', 'EnergyUnlimited', dispenser('EnergyUnlimited', '#ffea00'), [press('EnergyUnlimited')])
kind('DoorBell', 'DoorBell', appliance('DoorBell', (0.08, 0.12, 0.03), WHITE,
                                       fx((0, 0.06, 0.02), (0.04, 0.04, 0.02), '#ffeb3b', 'Sphere')),
     [clip('DoorBell', [active('Fx', True), active('Fx', False, 0.5)], 0.5)])
kind('Giftbox', 'GiftBox_Open',
     [mesh('Box', [0, 0.15, 0], [0.3, 0.3, 0.3], '#e91e63'),
      node('Hinge', (0, 0.3, -0.15), [target('GiftBox_Open', (0, 0.02, 0.15), (0.32, 0.05, 0.32), [
          mesh('Lid', [0, 0, 0], [0.32, 0.04, 0.32], ACCENT), dot((0, 0.03, 0))])])],
     pair_rot('GiftBox_Open', 'GiftBox_Close', angle=(-100, 0, 0), t=0.6))


def write_kind(name, k):
    comps = [{'type': 'ClipPlayer', 'library': 'objects/' + name, 'playAutomatically': False},
             {'type': 'InteractableObjects', 'animationObject': name}]
    if k['portal']:
        comps.append({'type': 'OcclusionPortal'})
    children = (locks(k['lock_pos']) if k['lockable'] else []) + k['body']
    tpl = {'name': name, 'components': comps, 'children': children}
    os.makedirs(f'{ROOT}/templates/house/objects', exist_ok=True)
    os.makedirs(f'{ROOT}/clips/objects', exist_ok=True)
    with open(f'{ROOT}/templates/house/objects/{name}.json', 'w') as f:
        json.dump(tpl, f, indent=1)
        f.write('\n')
    with open(f'{ROOT}/clips/objects/{name}.json', 'w') as f:
        json.dump({'clips': k['clips']}, f, indent=1)
        f.write('\n')


def vending_machine():
    items = ['Salt', 'Cake', 'Pin', 'SleepingPills', 'Hammer', 'Crowbar', 'LockPick']
    colours = ['#ffffff', '#f48fb1', '#e0e0e0', '#9575cd', '#8d6e63', '#ef5350', '#90a4ae']
    display = [mesh(n, [-0.3 + 0.1 * i, 1.3, 0.2], [0.07, 0.07, 0.07], c, active=False) for i, (n, c) in
               enumerate(zip(items, colours))]
    button = node('Button', (0.3, 1.0, 0.26), [target('VendingMachineButton', (0, 0, 0), (0.1, 0.1, 0.04), [
        mesh('Knob', [0, 0, 0], [0.08, 0.08, 0.03], ACCENT), dot((0, 0.07, 0.02))]),
        fx((0, 0, 0.03), (0.09, 0.09, 0.01), '#00e676')],
        [{'type': 'ClipPlayer', 'library': 'objects/VendingMachine', 'playAutomatically': False},
         {'type': 'InteractableObjects', 'animationObject': 'VendingMachine'}])
    tpl = {'name': 'VendingMachine', 'components': [
        {'type': 'ClipPlayer', 'library': 'objects/VendingMachine', 'playAutomatically': False},
        {'type': 'VendingMachine', 'objectSpawn': './Spawn',
         'Items': ['./Display/' + n for n in items]}],
        'children': [mesh('Body', [0, 0.9, 0], [0.9, 1.8, 0.5], '#d32f2f'),
                     mesh('Window', [0, 1.3, 0.251], [0.8, 0.5, 0.01], '#b3e5fc'),
                     node('Display', (0, 0, 0), display), node('Spawn', (0, 0.25, 0.35)),
                     button]}
    clips = [press('VendingMachineButton'),
             clip('VendingMachine', [track('Body', 'localPosition', [0, 0.9, 0], [0.01, 0.9, 0], 0.1)], 0.2, 'Loop')]
    with open(f'{ROOT}/templates/house/objects/VendingMachine.json', 'w') as f:
        json.dump(tpl, f, indent=1)
        f.write('\n')
    with open(f'{ROOT}/clips/objects/VendingMachine.json', 'w') as f:
        json.dump({'clips': clips}, f, indent=1)
        f.write('\n')


def lock_library():
    # The lock drops off its door and is gone: the door stays unlocked.
    clips = [clip('UnlockBlue', [move('Body', (0, 0, 0), (0, -0.3, 0.1), 0.5),
                                 {'path': '', 'property': 'active', 'keys': [[0, True], [0.5, False]]}], 0.5)]
    with open(f'{ROOT}/clips/objects/Lock.json', 'w') as f:
        json.dump({'clips': clips}, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    for name, k in KINDS.items():
        write_kind(name, k)
    vending_machine()
    lock_library()
    print(len(KINDS) + 1, 'templates')
