def states():
    s = ["None","DoubleDoor_OpenInside","DoubleDoor_CloseInside","DoubleDoor_OpenOutside","DoubleDoor_CloseOutside",
         "SingleDoor_OpenInside","SingleDoor_CloseInside","SingleDoor_OpenOutside","SingleDoor_CloseOutside","Pickup","Throw",
         "DoorBell","EnergyDrink","HintCollect","GiftBox_Open","GiftBox_Close","MicrowaveOn","MicrowaveOpen","MicrowaveClose",
         "FaucetOn","FaucetOff","FridgeOpen","FridgeClose","StoveOn","StoveOff","BasinTabOn1","BasinTabOff1","BasinTabOn2",
         "BasinTabOff2","BathtabHot","GeyserHot"]
    s += ["DrawerOpen%d" % i for i in range(1, 8)] + ["DrawerClose%d" % i for i in range(1, 8)]
    s += ["WindowOpenInside","WindowCloseInside","WindowOpenOutside","WindowCloseOutside","BigWindowCloseLeft",
          "BigWindowCloseRight","BigWindowOpenLeft","BigWindowOpenRight","TvOn","TvClose","CoffeeMachineOn","CoffeeMachineOff",
          "BathtabOn","BathtabOff","FanOn","FanOff","LampLightOn","LampLightOff","HolographOn","HolographOff","CamMachineOn",
          "CamMachineOff","DrawingBoardTurnOn","CircuitOff","Screen_turn_on","Screen_turn_off","CodeChange","BonnetOpening",
          "BonnetClosing","RotateMachineOn","RotateMachineOff","CodeRead","OpenBasement","MugDrop","MugDrop1","GlassPickUp","FileMove"]
    for k in range(1, 15):
        s += ["Checker%dMoveForward" % k, "Checker%dMoveBack" % k]
    s += ["RadioOn","RadioOff","RoleScrollDown","RoleScrollBack","Hanger1Move","Hanger2Move","Hanger3Drop","Hanger3Move",
          "Bin1Move","Bin2Move","Bin2MoveBack","Books1Move","Books2Move","Books3Move","Books4Move","Books5Move","Books6Move",
          "Books7Move","Books8Move","Books8MoveBack","Books10Move","Books11Move","Books12Move","Books13Move","Books15Move",
          "Books16Move","Books17Move","Books18Move","BookPage1Move","BookPage4Move","CookerCoverMove","LiftBellDown1",
          "LiftBellDown2","ElevatorDoorCloseBasement","ElevatorDoorClose"]
    s += ["Jar%dLidMove" % k for k in range(1, 5)]
    s += ["LabSphereBubbles","LabCircleMove","LabCircle1Move","LabCircle2Move","Books19Move","VasMove","Vas2Move","ChairMove",
          "ChairMoveBack","PictureMove","Picture1Move"]
    s += ["Jar%dLidMoveBack" % k for k in range(1, 5)]
    s += ["KitchenBulbOn","KitchenBulbOff"] + ["Books%dMove" % k for k in range(20, 26)]
    s += ["FaceMove","FaceMoveBack","SkullMove","TableMove","ElevatorDoorOpen","BlueBookRackOpen","BlueBookRackClose",
          "MoveableLight","Pin","Cake","Salt","BoxMove","CircuitOffEnv","SpeedBooster","SleepPortion","EnergyUnlimited",
          "GlassBroken","VendingMachineButton"]
    return s

KINDS = ("None DoubleDoor SingleDoor Drawer Switch SinglePickupObject DoublePickupObject DoorBell Window BigWindow TV "
 "CoffeeMachine BathRoom Lamp CamMachine Giftbox Microwave MicrowaveDoor Faucet Fridge Fan Stove BasinTab Holograph "
 "ShowerTap Geyser DrawingBoard Circuit Screen Bonnet CodePage RotateMachine EnergyDrink HintCollect Basement Mug Glass "
 "File Checker Radio Role Hanger Bin RedBooks PageBook Cooker LiftBell Elevator ElevatorMove Jar Lab Vas BrownChair "
 "FramePicture SwitchBoard SkullFace BrokenTable BlueBook BasementLight Pin Cake Salt BoxBasement CircuitEnv SpeedBooster "
 "SleepPortion EnergyUnlimited GlassBroken VendingMachine").split()
